#pragma once
#include "Base/Scripts/System/CellView/CellViewCore.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// One cell of the main work grid: a work or a folder, or an empty, untappable place.
class WorkFileOrFolderButtonCell final : public CellBase<const WorkFileOrFolderData*, WorkFileOrFolderButtonGridViewContext> {
public:
    void UpdateContent(const WorkFileOrFolderData* const& item) override;
    // A scale-in the cell prepared and the grid has not played yet goes back to the grid's mark.
    void OnUnbind() override;

    bool IsVisible() const { return m_isVisible; }
    const WorkFileOrFolderData* Data() const { return m_data; }
    // The prepared, paused scale-in of the marked entry; inactive when none.
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }
    // None for an empty cell, which takes no part in the fade-in.
    TweenFadeInPlayer* FadeInPlayer() const { return m_isVisible ? m_tweenFadeInPlayer.Get() : nullptr; }

protected:
    void Awake() override;

private:
    Platform::Ref<WorkFolderButton> m_workFolderButton;
    Platform::Ref<WorkFileButton> m_workFileButton;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<Platform::Component> m_workIdText;
    Platform::Ref<Platform::Component> m_workNumberText;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;
    Platform::Ref<Platform::CanvasGroup> m_visibleBase;
    const WorkFileOrFolderData* m_data = nullptr;
    Platform::Tween m_scaleInTween;
    bool m_isVisible = false;

public:
    PLATFORM_FIELDS(WorkFileOrFolderButtonCell, m_workFolderButton, m_workFileButton, m_workNameText, m_workIdText, m_workNumberText,
                    m_tweenScaleInPlayer, m_tweenFadeInPlayer, m_visibleBase)
};

}  // namespace MyProject
