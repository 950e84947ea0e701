/*
 * Runs the steps after a tap in an odd-one-out work. AnswerOddOneAsync blocks taps, stops the
 * title speech, starts the visual and sound feedback and waits for the voice, then hands over to
 * FinishOddOneAnswerAsync, which reports a miss or a correct answer to the scene. Both check after
 * their awaits that the owner still exists before going on.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/OddOneAnswer.h"

#include <memory>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

Platform::Task<> AnswerOddOneAsync(Platform::Component* owner, IWorkMixScene& scene, WorkVoicePlayer& voicePlayer, SpriteButtonWithCheckmark* button,
                                   const std::vector<SpriteButtonWithCheckmark*>& buttons, bool isCorrect, std::string voiceFileName) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("OddOne.Answer");
    // The owner can be destroyed during an await, and this reference shows it where the raw
    // pointer could not.
    const Platform::Ref<Platform::Component> alive(owner);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    co_await voicePlayer.PlayAsync(std::move(voiceFileName));
    if (!alive) co_return;
    // Captures the player by reference, so the player must live until this has been awaited. It
    // runs only for a correct answer.
    std::function<Platform::Task<>()> voiceEnd = [&voicePlayer] { return voicePlayer.Task(); };
    co_await FinishOddOneAnswerAsync(owner, scene, button, isCorrect, std::move(voiceEnd));
}

// Takes no tap block itself; a direct caller has to hold one if taps must wait.
Platform::Task<> FinishOddOneAnswerAsync(Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* button, bool isCorrect,
                                         std::function<Platform::Task<>()> beforeDelay) {
    const Platform::Ref<Platform::Component> alive(owner);
    if (!isCorrect) {
        // A wrong answer is reported at once, without checkmark, beforeDelay or pause.
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The function may be empty, and calling an empty std::function throws.
    if (beforeDelay) {
        co_await beforeDelay();
        if (!alive) co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    // Comes last, so the scene gets the answer only after the voice and the pause.
    co_await scene.Answer();
}

}  // namespace MyProject
