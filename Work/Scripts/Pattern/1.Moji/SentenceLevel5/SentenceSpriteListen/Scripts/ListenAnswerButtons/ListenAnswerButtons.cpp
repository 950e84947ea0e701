/*
 * Runs the two shared phases of a listening task: hiding the choices until the voice has been
 * heard, and playing out a tap. It keeps no state of its own; the caller passes in its scene,
 * label, player and buttons, and these must outlive the running task. A wrong tap ends quickly and
 * leaves the question open, while a right one plays its steps in sequence and reports to the scene
 * last.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Scripts/ListenAnswerButtons/ListenAnswerButtons.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::ListenAnswerButtons {

std::shared_ptr<TweenSequenceIn> RevealAfterListen(ListenButton* listenButton, IWorkMixScene* scene, std::vector<std::string> askedVoices,
                                                   const std::vector<Platform::Component*>& buttons) {
    for (Platform::Component* button : buttons) button->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
    listenButton->Setup(scene, std::move(askedVoices), std::vector<const Platform::Component*>(buttons.begin(), buttons.end()));
    return TweenSequenceInExtensionMethods::TweenSequenceIn(listenButton);
}

Platform::Task<> AnswerAsync(Screen screen, const Platform::Component* button, bool isCorrect, std::vector<std::string> voices) {
    // Held in the coroutine's frame, so the block spans the waits below and ends when the
    // coroutine does.
    auto block = TapBlocker::Block("ListenAnswerButtons.Answer");
    // A reading started by an earlier wrong tap may still be running, since that branch does not
    // wait for it.
    screen.voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(screen.label);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        // Not awaited, so the tap block ends while the voice is still reading and the child can
        // try again at once.
        screen.voicePlayer->PlayAsync(std::move(voices), true).Forget();
        screen.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(screen.label);
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    // Awaited, so the second correct effect and the scene's answer come only after the reading.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(screen.label, screen.voicePlayer, std::move(voices));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(button);
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    co_await screen.scene->Answer();
}

}  // namespace MyProject::ListenAnswerButtons
