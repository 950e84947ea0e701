/*
 * Plays out the verdict on an answer as one coroutine: both outcomes share the sound and the
 * sprite feedback, then a wrong one reports a miss and ends, while a right one runs on through the
 * awaited steps to scene.Answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::ClockBasicAnswer {

Platform::Task<> FinishAsync(const Platform::Component* owner, IWorkMixScene& scene, bool isCorrect, const Platform::Component* feedback,
                             const Platform::Component* checkmark, std::function<void()> onCorrect,
                             std::function<Platform::Task<>()> afterCheckmark) {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(feedback, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // Both callbacks default to empty, and calling an empty std::function throws
    // std::bad_function_call, hence the test here and before afterCheckmark.
    if (onCorrect) onCorrect();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(checkmark);
    if (afterCheckmark) co_await afterCheckmark();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene.Answer();
}

}  // namespace MyProject::ClockBasicAnswer
