#pragma once
#include <functional>
#include <optional>
#include <string>
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IStoppableVoice;
class IWorkMixScene;
class KanjiVoiceMaster;
}  // namespace MyProject

namespace MyProject::TraceCharacterSampleCore {

// One character traced beside its stroke-order model: the trace is always right, so completing it
// reads the character, hops the field and answers; the sample button reads it again at any time.
class TraceCharacterSampleCoreController final : public Sorvel::CacheableBehaviour {
public:
    // Voiced kana and kanji carry more strokes in the same field, so they are drawn smaller.
    static constexpr float kSmallRendererScale = 0.71875f;

    // kanjiVoiceMaster may be null; it must outlive the task (the master tables live for the run).
    Platform::Task<void> SetupAsync(WorkMixPatternSetupData setupData, std::string character, const KanjiVoiceMaster* kanjiVoiceMaster,
                                    bool isKanji);
    // The same screen as a handwriting canvas's stroke-order lesson: after the feedback, onTraced
    // instead of the host's answer.
    Platform::Task<void> SetupLessonAsync(IWorkMixScene& workMixScene, std::string character, const KanjiVoiceMaster* kanjiVoiceMaster,
                                          bool isKanji, std::function<void()> onTraced);

    Platform::Ref<ButtonEvent> m_sampleButton;
    Platform::Ref<StrokeOrderSpriteRenderer> m_strokeOrderSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sampleText;
    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    Platform::Task<void> SetupImpl(IWorkMixScene& scene, std::string character, const KanjiVoiceMaster* kanjiVoiceMaster, bool isKanji);
    // A kanji's voice is awaited until it has started; a kana's is not awaited at all.
    Platform::Task<void> PlayVoiceAsync();
    Platform::Task<void> AnswerAsync();
    bool IsLesson() const { return static_cast<bool>(m_onTraced); }

    std::optional<WorkMixPatternSetupData> m_setupData;
    IWorkMixScene* m_scene = nullptr;
    // The task's record, or the scene itself for a lesson.
    IStoppableVoice* m_voiceToStop = nullptr;
    std::function<void()> m_onTraced;
    std::string m_character;
    const KanjiVoiceMaster* m_kanjiVoiceMaster = nullptr;
    bool m_isKanji = false;
    std::optional<float> m_templateRendererScale;

public:
    PLATFORM_FIELDS(TraceCharacterSampleCoreController, m_sampleButton, m_strokeOrderSpriteRenderer, m_sampleText, m_traceComponent,
                    m_tweenSpriteCorrect)
};

}  // namespace MyProject::TraceCharacterSampleCore
