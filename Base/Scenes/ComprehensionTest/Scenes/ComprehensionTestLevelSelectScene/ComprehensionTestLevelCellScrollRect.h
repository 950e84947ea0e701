/*
 * Declares the scrolling list of a folder's levels and its cell, which work together through one
 * context struct. The scene fills the context with the setters and then sets up the list. Each
 * cell reads the context in UpdateContent to find out whether it is selected or has to scale in,
 * and calls its OnClick when tapped.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include "Base/Scripts/System/CellView/CellScrollRectBase.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/GridEntrance/GridEntrance.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

class ComprehensionTestData;
class ComprehensionTestLevelCell;

// Shared by the level cells.
struct ComprehensionTestLevelCellScrollRectContext {
    std::vector<const ComprehensionTestData*> ComprehensionTestDatas;
    // The level whose cell scales in once (coming back from a test); cleared by the first cell that shows it.
    const ComprehensionTestData* ScaleComprehensionTestData = nullptr;
    // A function and not a stored pointer: cells ask again at each update, so a refresh of the
    // list is enough to move the cursor.
    std::function<const ComprehensionTestData*()> SelectedComprehensionTestData;
    // May be empty; the cell checks it before the call.
    std::function<void(const ComprehensionTestData&)> OnClick;
};

// The levels of one folder as a scrolling list.
class ComprehensionTestLevelCellScrollRect final : public CellScrollRectBase<const ComprehensionTestData*, ComprehensionTestLevelCellScrollRectContext> {
    using Base = CellScrollRectBase<const ComprehensionTestData*, ComprehensionTestLevelCellScrollRectContext>;

public:
    // Only stores the levels in the context; the cells are built by the list's own setup, which
    // gets the levels separately.
    void SetComprehensionTestDatas(std::vector<const ComprehensionTestData*> levels) { Context().ComprehensionTestDatas = std::move(levels); }
    // Must be set before the cells are filled, as they look at it only in UpdateContent. Null
    // means that no cell scales in.
    void SetScaleComprehensionTestData(const ComprehensionTestData* level) { Context().ScaleComprehensionTestData = level; }
    void SetSelectedComprehensionTestData(std::function<const ComprehensionTestData*()> selected) { Context().SelectedComprehensionTestData = std::move(selected); }
    void SetOnClick(std::function<void(const ComprehensionTestData&)> action) { Context().OnClick = std::move(action); }

    // The interval comes from the serialized setting below.
    void PlayFadeIn() { GridEntrance::PlayFadeIn<ComprehensionTestLevelCell>(this, m_tweenFadeInPlayerSetting.Interval()); }
    void PlayScaleIn() { GridEntrance::PlayScaleIn<ComprehensionTestLevelCell>(this); }
    std::vector<ComprehensionTestLevelCell*> Cells() const;

    // The base has fields of its own to visit; without the call to it they would be left out.
    void VisitFields(Platform::FieldVisitor& v) override {
        Base::VisitFields(v);
        v.Visit("m_tweenFadeInPlayerSetting", Platform::ValueOf(m_tweenFadeInPlayerSetting));
    }

private:
    TweenFadeInPlayerSetting m_tweenFadeInPlayerSetting;
};

// One level: its name, badge and the cursor while it is the selected one.
class ComprehensionTestLevelCell final : public CellBase<const ComprehensionTestData*, ComprehensionTestLevelCellScrollRectContext> {
public:
    // Runs again for each refresh and may bring another level, so all that is shown must be set
    // anew from the item.
    void UpdateContent(const ComprehensionTestData* const& item) override;

    // Null until the first update and after an update with a null item.
    const ComprehensionTestData* Data() const { return m_comprehensionTestData; }
    bool IsCursorShown() const;
    // A reference to the cell's own tween, so the caller can resume the one that UpdateContent
    // left paused.
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }
    TweenFadeInPlayer* FadeInPlayer() const { return m_tweenFadeInPlayer.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<Platform::CanvasGroup> m_cursor;
    Platform::Ref<ComprehensionTestBadgeIcon> m_badgeIcon;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;
    // Entries may be null and are skipped when the colors are set.
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    Platform::Ref<Sorvel::UIAgingButton> m_agingButton;
    std::string m_colorMasterTable = "Master/work_category_color";
    // Not owned; the level must outlive the cell's use of it.
    const ComprehensionTestData* m_comprehensionTestData = nullptr;
    Platform::Tween m_scaleInTween;

public:
    PLATFORM_FIELDS(ComprehensionTestLevelCell, m_button, m_nameText, m_cursor, m_badgeIcon, m_tweenScaleInPlayer, m_tweenFadeInPlayer,
                    m_workCategoryColorImages, m_agingButton, m_colorMasterTable)
};

}  // namespace MyProject
