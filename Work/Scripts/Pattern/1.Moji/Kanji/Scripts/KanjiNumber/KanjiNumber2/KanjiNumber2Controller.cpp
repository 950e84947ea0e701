/*
 * Runs a tracing task whose number is the task id. SetupAsync reads the scene and number, has the
 * shared set-up build pictures and tracing, and registers AnswerAsync as the callback for a
 * finished trace. AnswerAsync then works from the members SetupAsync filled: scene, number and
 * pictures.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber2/KanjiNumber2Controller.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber2 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber2Controller, KanjiNumber2Controller);

Platform::Task<> KanjiNumber2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    // Looked up before anything is loaded, so a task id without a numeral fails at once.
    const std::string kanji = KanjiOf(m_number);
    const CommonSpriteMaster* picture = CountedPictureAtRandom();
    // A local of this routine, so it outlives the awaited set-up that reads it by reference.
    const TracedCount parts{this, m_scene, m_spriteButtonSource.Get(), m_spriteButtonBase.Get(), m_traceComponent.Get(), &m_layout};
    // The callback cannot await, so the answer routine is started and left to run by itself.
    m_spriteButtons = co_await SetupTracedCountAsync(parts, m_number, kanji, picture, [this] { AnswerAsync().Forget(); });
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> KanjiNumber2Controller::AnswerAsync() {
    // Held to the end of the routine, across both pauses and the count, so that taps cannot cut
    // in.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumber2.Answer");
    VoiceUtils::Play(this, m_number, m_scene, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await CountAsync(m_spriteButtons, this, false);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber2
