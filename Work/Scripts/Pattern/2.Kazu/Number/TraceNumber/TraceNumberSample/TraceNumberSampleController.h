#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::TraceNumber {

// The numeral of the task id traced beside its stroke-order model; the sample button reads it.
// Traced, it is read again, the field hops and after a second the task ends.
class TraceNumberSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Number() const { return m_number; }

    Platform::Ref<ButtonEvent> m_sampleButton;
    Platform::Ref<StrokeOrderSpriteRenderer> m_strokeOrderSpriteRenderer;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;

public:
    PLATFORM_FIELDS(TraceNumberSampleController, m_sampleButton, m_strokeOrderSpriteRenderer, m_traceComponent, m_tweenSpriteCorrect)
};

}  // namespace MyProject::TraceNumber
