/*
 * Carries one tap from verdict to outcome for boards with several right places. Feedback comes
 * first, then the voice, and only then the miss or the checkmark. Progress is kept in the owner's
 * correctIndices, so each call handles a single tap and the one that empties the set goes on to
 * answer the host.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::SamePairAnswer {

// The board is taken by value, so its button list and reveal callback survive the suspensions even
// if the caller's copy is gone.
Platform::Task<> AnswerAsync(Board board, int index, bool isCorrect, std::string voice) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(board.owner);
    Platform::Component* button = board.buttons.at(static_cast<size_t>(index));
    SeTypeExtensionMethods::Play(isCorrect);
    // This branch and a non-empty voice both need a player; a board without one must use neither.
    if (board.stopsVoice)
        board.player->Stop();
    else
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*board.scene);
    if (board.popsLabel) TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, board.buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!voice.empty()) {
        co_await board.player->PlayAsync(voice);
        if (!alive) co_return;
    }
    if (!isCorrect) {
        board.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // With places 1 and 4 open, a tap on 1 leaves 4 and ends here; a later tap on 4 empties the
    // set and goes on.
    board.correctIndices->Remove(index);
    if (board.correctIndices->IsNotEmpty()) co_return;
    // PlayAsync above returned when the voice started; this waits for it to finish, so the answer
    // does not cut it off.
    if (board.player) {
        co_await board.player->Task();
        if (!alive) co_return;
    }
    if (board.onAllFound) {
        co_await board.onAllFound();
        if (!alive) co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(board.owner);
    if (!alive) co_return;
    co_await board.scene->Answer();
}

}  // namespace MyProject::SamePairAnswer
