#pragma once
#include <memory>
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::DrawNumberSample {

// One numeral written by hand beside its stroke-order model; the task id is the numeral. The canvas
// matches it alone (no neighbours) and answers the host itself.
class DrawNumberSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<ButtonEvent> m_sampleButton;
    Platform::Ref<StrokeOrderSpriteRenderer> m_strokeOrderSpriteRenderer;
    PLATFORM_FIELDS(DrawNumberSampleController, m_drawCharacterComponent, m_sampleButton, m_strokeOrderSpriteRenderer)

private:
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voice's stop target: the button and the feedback outlive the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    int m_numeral = 0;
};

}  // namespace MyProject::DrawNumberSample
