/*
 * Answers one tap as a coroutine: it holds a tap block over its whole run, starts the sound and
 * the button's feedback without waiting for them, and leaves the rest of the answer to
 * FinishOddOneAnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/SilentOddOneAnswer.h"

#include <memory>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/OddOneAnswer.h"

namespace MyProject::SelectDifferent {

// reveal is taken by value, so the coroutine frame owns the callable even after the caller that
// built it has returned.
Platform::Task<> AnswerSilentOddOneAsync(Platform::Component* owner, IWorkMixScene& scene, Platform::Component* button, bool isCorrect,
                                         std::function<Platform::Task<>()> reveal) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectDifferent.Answer");
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Awaited here rather than returned, so that blocker stays in this frame until the finish is
    // done.
    co_await FinishOddOneAnswerAsync(owner, scene, button, isCorrect, std::move(reveal));
}

}  // namespace MyProject::SelectDifferent
