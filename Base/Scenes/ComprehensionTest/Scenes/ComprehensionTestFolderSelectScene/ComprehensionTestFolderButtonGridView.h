/*
 * The grid's setters write the selected folder and the tap handler into a context shared with the
 * cells; a cell reads the first while it is being filled and the second when tapped. The selection
 * therefore has to be set before the cells are filled, while the handler may come later. The
 * cell's accessors hand out its tween, fade player and badges, so that other code can drive them.
 * The shadow uses none of this and depends only on a canvas group's alpha.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/GridEntrance/GridEntrance.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

// Declared ahead because the grid names the cell as a template argument before the cell's
// definition.
class ComprehensionTestFolderButtonCell;
class ComprehensionTestFolderData;

// Shared by the folder buttons.
struct ComprehensionTestFolderButtonGridViewContext {
    // The folder whose button scales in once (coming back from its levels); cleared by the first button that shows it.
    const ComprehensionTestFolderData* SelectedComprehensionTestFolderData = nullptr;
    std::function<void(const ComprehensionTestFolderData&)> OnClick;
};

// The child's test folders, grouped by level and kind; nullptr entries are the empty places that end a
// group's row.
class ComprehensionTestFolderButtonGridView final
    : public EntranceCellGridView<const ComprehensionTestFolderData*, ComprehensionTestFolderButtonGridViewContext, ComprehensionTestFolderButtonCell> {
public:
    // Passing nullptr withdraws a request that no cell has taken yet.
    void SetSelectedComprehensionTestFolderMaster(const ComprehensionTestFolderData* folder) { Context().SelectedComprehensionTestFolderData = folder; }
    void SetOnClick(std::function<void(const ComprehensionTestFolderData&)> action) { Context().OnClick = std::move(action); }
    std::vector<ComprehensionTestFolderButtonCell*> Cells() const;
};

// One folder: picture, name, level, category colours and one badge per level of the folder.
class ComprehensionTestFolderButtonCell final : public CellBase<const ComprehensionTestFolderData*, ComprehensionTestFolderButtonGridViewContext> {
public:
    void UpdateContent(const ComprehensionTestFolderData* const& item) override;

    // nullptr only until the first folder is bound. A cell hidden for an empty place still returns
    // its last folder, so this does not tell whether the cell is visible.
    const ComprehensionTestFolderData* Data() const { return m_comprehensionTestFolderData; }
    // Returned by reference so that the caller acts on the cell's own tween; it stays a default
    // one until this cell has taken a selection with a player assigned.
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }
    TweenFadeInPlayer* FadeInPlayer() const { return m_tweenFadeInPlayer.Get(); }
    // Runs parallel to BadgeBackgrounds(): index i in both belongs to level i of the folder, but
    // the lists may differ in length and hold empty references.
    const std::vector<Platform::Ref<ComprehensionTestBadgeIcon>>& BadgeIcons() const { return m_badgeIcons; }
    const std::vector<Platform::Ref<Platform::Node>>& BadgeBackgrounds() const { return m_badgeBackgrounds; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    std::vector<Platform::Ref<Platform::Node>> m_badgeBackgrounds;
    std::vector<Platform::Ref<ComprehensionTestBadgeIcon>> m_badgeIcons;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<Sorvel::UIAgingButton> m_agingButton;
    std::string m_colorMasterTable = "Master/work_category_color";
    // Not owned. The tap handler dereferences it, so the folder must live as long as the cell can
    // be tapped; it is also what UpdateContent compares to spare a redraw.
    const ComprehensionTestFolderData* m_comprehensionTestFolderData = nullptr;
    Platform::Tween m_scaleInTween;

public:
    // The folder pointer and the scale-in tween are left out, being run-time state that
    // UpdateContent sets.
    PLATFORM_FIELDS(ComprehensionTestFolderButtonCell, m_canvasGroup, m_buttonEvent, m_tweenScaleInPlayer, m_tweenFadeInPlayer, m_workCategoryColorImages,
                    m_badgeBackgrounds, m_badgeIcons, m_levelIcon, m_nameText, m_workThumbnailImage, m_agingButton, m_colorMasterTable)
};

// The button's shadow fades with it: its colour goes from m_colorFrom to m_colorTo as the button's alpha
// goes from 0 to 1.
class ComprehensionTestFolderButtonCellShadow final : public Sorvel::CacheableBehaviour {
public:
    void Refresh();

protected:
    void Start() override { Refresh(); }
    // Polled, so the shadow follows a fade without the fading code knowing of it.
    void LateUpdate() override { Refresh(); }

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Color m_colorFrom{0, 0, 0, 0};
    // With these defaults only the opacity moves: a button alpha of 0.5 gives a shadow alpha of
    // 0.5 × 0.2 = 0.1.
    Platform::Color m_colorTo{0, 0, 0, 0.2f};

public:
    PLATFORM_FIELDS(ComprehensionTestFolderButtonCellShadow, m_canvasGroup, m_image, m_colorFrom, m_colorTo)
};

}  // namespace MyProject
