#pragma once
#include <memory>
#include <string>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonGridView.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// One category button: its colour frame, icon and name; an empty entry is invisible and takes no taps.
class WorkCategoryButtonCell final : public CellBase<const WorkCategoryMaster*, WorkCategoryButtonGridViewContext> {
public:
    void UpdateContent(const WorkCategoryMaster* const& item) override;
    // A scale-in the cell prepared and the grid has not played yet goes back to the grid's mark.
    void OnUnbind() override;

    bool IsVisible() const { return m_isVisible; }
    const WorkCategoryMaster* Master() const { return m_workCategoryMaster; }
    // The paused scale-in of the marked cell, or an empty tween.
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }
    TweenFadeInPlayer* FadeInPlayer() const { return m_tweenFadeInPlayer.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::Image> m_iconImage;
    Platform::Ref<Platform::UI::Image> m_frameImage;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;
    Platform::Ref<Platform::CanvasGroup> m_visibleBase;
    // The work-category colour table, by resource name.
    std::string m_colorMasterTable = "Master/work_category_color";

    std::shared_ptr<WorkCategoryColorMasterTableObject> m_colorMasterTableObject;
    const WorkCategoryMaster* m_workCategoryMaster = nullptr;
    std::unique_ptr<SpriteLoader> m_spriteLoader;
    Platform::Tween m_scaleInTween;
    bool m_isVisible = false;

public:
    PLATFORM_FIELDS(WorkCategoryButtonCell, m_iconImage, m_frameImage, m_nameText, m_buttonEvent, m_tweenScaleInPlayer, m_tweenFadeInPlayer,
                    m_visibleBase, m_colorMasterTable)
};

}  // namespace MyProject
