/*
 * Runs one tap as a coroutine: the sound and the tweens start without being waited for, the name
 * is awaited, and the tap then ends in a miss or in the host's answer. The screen comes by value,
 * so the button list and the shared voice player stay in the coroutine's frame across its
 * suspensions. Its raw pointers keep nothing alive, which is why the routine tests the owner after
 * waiting.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/PictureNameAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::PictureNameAnswer {

Platform::Task<> AnswerAsync(Screen screen, SpriteButtonWithCheckmark* button, const CommonSpriteMaster& chosen, bool isCorrect) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(screen.owner);
    const Platform::Ref<Platform::Component> pressed(button);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, screen.buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (screen.feedback) screen.feedback->PlayAnswer(isCorrect);
    co_await screen.player->PlayAsync(chosen);
    if (!alive || !pressed) co_return;
    if (!isCorrect) {
        // The tapped picture's name goes on being read; the task stays open.
        screen.scene->Miss();
        co_return;
    }
    if (screen.showsCheckmark) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The earlier await came back once the name had started; this one waits for its end, so the
    // host's answer does not cut it short. Only the owner is tested from here on, as the button is
    // not used again.
    co_await screen.player->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    if (!alive) co_return;
    co_await screen.scene->Answer();
}

}  // namespace MyProject::PictureNameAnswer
