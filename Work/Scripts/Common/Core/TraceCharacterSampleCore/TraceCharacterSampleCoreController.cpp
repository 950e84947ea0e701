/*
 * Runs a tracing task with a model of the character beside it and a button that plays its sound.
 * There are two ways in, an ordinary task and a lesson; each sets which voice source to stop and
 * what follows the trace, then both share SetupImpl. That state is read later by the sample button
 * and by the routine that runs when the trace completes. An ordinary task ends by answering the
 * scene, while a lesson can hand control back through its callback.
 */
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

#include <memory>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::TraceCharacterSampleCore {

PLATFORM_REGISTER_COMPONENT(TraceCharacterSampleCoreController, TraceCharacterSampleCoreController);

// The scene pointer is taken and tested before setupData is moved from. The record then lives in
// the member, since the voice calls made long after this returns still need it.
Platform::Task<void> TraceCharacterSampleCoreController::SetupAsync(WorkMixPatternSetupData setupData, std::string character,
                                                                    const KanjiVoiceMaster* kanjiVoiceMaster, bool isKanji) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("the setup data has no work scene");
    m_setupData.emplace(std::move(setupData));
    // Points into the optional's own storage, so it holds only until m_setupData is next reset or
    // filled. Both entry points set the two together.
    m_voiceToStop = &*m_setupData;
    // Clears a callback left by an earlier lesson; otherwise AnswerAsync would call it and return
    // without answering the scene.
    m_onTraced = nullptr;
    co_await SetupImpl(*scene, std::move(character), kanjiVoiceMaster, isKanji);
}

Platform::Task<void> TraceCharacterSampleCoreController::SetupLessonAsync(IWorkMixScene& workMixScene, std::string character,
                                                                          const KanjiVoiceMaster* kanjiVoiceMaster, bool isKanji,
                                                                          std::function<void()> onTraced) {
    // The record of an earlier task is dropped here, and m_voiceToStop, which may have pointed
    // into it, is redirected on the next line before anything uses it.
    m_setupData.reset();
    m_voiceToStop = &workMixScene;
    m_onTraced = std::move(onTraced);
    co_await SetupImpl(workMixScene, std::move(character), kanjiVoiceMaster, isKanji);
}

// The members are filled before the tracer is started, because its completion callback and the
// sample button read them.
Platform::Task<void> TraceCharacterSampleCoreController::SetupImpl(IWorkMixScene& scene, std::string character,
                                                                   const KanjiVoiceMaster* kanjiVoiceMaster, bool isKanji) {
    m_scene = &scene;
    m_character = std::move(character);
    m_kanjiVoiceMaster = kanjiVoiceMaster;
    m_isKanji = isKanji;

    WorkArea& area = scene.WorkArea();
    auto trace = m_traceComponent->SetupAsync(m_character, false, area.Camera(), [&area] { return area.Rect(); },
                                              [this] { AnswerAsync().Forget(); });
    auto model = m_strokeOrderSpriteRenderer->SetupAsync(m_character);
    // Tracer and model are both started before either is awaited, so their loads can overlap. The
    // scale, the sample text and the button are touched only when both have finished.
    Platform::Task<> both = Platform::WhenAll(std::move(trace), std::move(model));
    co_await both;

    // The field is set up again for every task: a plain kana after a voiced one gets its own scale back.
    if (!m_templateRendererScale) m_templateRendererScale = m_traceComponent->m_splineGroupRenderer->GetNode()->LocalScale().x;
    // A canvas's lesson keeps a kanji at the template's scale: only its voiced kana are drawn smaller.
    const bool small = (m_isKanji && !IsLesson()) || DakutenHandakutenUtils::IsDakutenOrHandakuten(m_character);
    // A kanji is small in an ordinary task and at template scale in a lesson; a voiced kana is
    // small in both; a plain kana is at template scale in both. The template scale is recorded
    // before the first change, as a later reading could return the small one.
    m_traceComponent->SetSplineGroupRendererLocalScale(small ? kSmallRendererScale : *m_templateRendererScale);
    if (Platform::TextMesh* text = m_sampleText.Get()) text->GetNode()->SetActive(false);
    // ButtonEvent drops clicks while taps are blocked, so a press during the answer does nothing.
    m_sampleButton->SetOnClick([this] { PlayVoiceAsync().Forget(); });
}

// A character that is not a kanji is started through VoiceUtils and not awaited, so the routine
// returns at once. A kanji in an ordinary task first stops the spoken title, then plays its voice
// row.
Platform::Task<void> TraceCharacterSampleCoreController::PlayVoiceAsync() {
    // In a lesson a kanji's model button is silent.
    if (m_isKanji && IsLesson()) co_return;
    if (!m_isKanji) {
        VoiceUtils::Play(this, m_character, m_voiceToStop);
        co_return;
    }
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene, true);
    // The pointer is tested before it is dereferenced. A kanji without a row, or whose row names
    // no voice file, gets the correct chime instead, so the button still makes a sound.
    if (m_kanjiVoiceMaster && IHasVoiceFileNameExtensionMethods::HasVoiceFileName(*m_kanjiVoiceMaster)) {
        auto started = VoicePlayer::PlayAsync(this, *m_kanjiVoiceMaster);
        co_await started;
    } else {
        SeTypeExtensionMethods::Play(true);
    }
}

// An ordinary task reuses the sample button's routine for its feedback. A lesson cannot, because
// that routine is silent for a lesson's kanji, so it makes its own choice between chime and voice.
Platform::Task<void> TraceCharacterSampleCoreController::AnswerAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    if (IsLesson()) {
        // The lesson's feedback: a kanji chimes, anything else is read; the title stops quietly first.
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene, true);
        if (m_isKanji) SeTypeExtensionMethods::Play(true);
        else VoiceUtils::Play(this, m_character, m_voiceToStop);
    } else {
        Platform::Task<void> voice = PlayVoiceAsync();
        co_await voice;
    }
    // The hop is optional: a template without the tween goes straight on to the delay.
    if (TweenSpriteCorrect* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    co_await delay;
    // The choice rests on the callback and not on IsLesson, so a lesson set up with an empty
    // callback ends by answering the scene. When there is one, it runs while the blocker is still
    // held and the scene is not answered here.
    if (m_onTraced) {
        m_onTraced();
        co_return;
    }
    Platform::Task<> answer = m_scene->Answer(true, nullptr);
    co_await answer;
}

}  // namespace MyProject::TraceCharacterSampleCore
