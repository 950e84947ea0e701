#pragma once
#include "Base/Scripts/System/CellView/CellViewCore.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// One work in a folder's grid, named as it is inside the folder.
class WorkFileButtonCell final : public CellBase<const WorkData*, WorkFileButtonGridViewContext> {
public:
    void UpdateContent(const WorkData* const& item) override;
    // A scale-in the cell prepared and the grid has not played yet goes back to the grid's mark.
    void OnUnbind() override;

    const WorkData* Data() const { return m_workData; }
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }

protected:
    void Awake() override;

private:
    Platform::Ref<WorkFileButton> m_workFileButton;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<Platform::Component> m_workIdText;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    const WorkData* m_workData = nullptr;
    Platform::Tween m_scaleInTween;

public:
    PLATFORM_FIELDS(WorkFileButtonCell, m_workFileButton, m_workNameText, m_workIdText, m_tweenScaleInPlayer)
};

}  // namespace MyProject
