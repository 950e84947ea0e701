/*
 * Runs what follows a right drop, from freezing the card to answering the scene. Every drop takes
 * its place off the shared remaining list; the one that empties it goes on to the closing
 * sequence. That sequence awaits its steps in order, so the owner, scene and hop node must outlive
 * it.
 */
#include "Work/Scripts/Common/Common/Component/FitPiece/PieceAnswer.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::PieceAnswer {

Platform::Task<> PlaceAsync(Platform::Component* owner, IWorkMixScene* scene, DraggableSpriteCard* card, CorrectIndices* remaining, int place,
                            TweenCheckmark* checkmark, TweenSpriteCorrect* hop, std::vector<DraggableSpriteCard*> placed,
                            std::function<void()> onFinished, std::function<Platform::Task<>()> afterHop) {
    // A local of the coroutine, so it lives across every co_await and is released on the early
    // return as well as at the end.
    auto block = TapBlocker::Block("PieceAnswer.Place");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    card->SetCanDrag(false);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    // Removed before the test below, so the last piece finds the list empty: with {3, 7} left,
    // placing 7 leaves {3} and returns early, then placing 3 finishes the puzzle.
    remaining->Remove(place);
    if (remaining->IsNotEmpty()) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_return;
    }
    SeTypeExtensionMethods::Play(true);
    checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (onFinished) onFinished();
    // The pieces must be under the hop node before it plays, or they would not move with it.
    // placed is taken by value, so the list survives the wait above.
    Sorvel::ComponentExtensionMethods::SetParent(placed, hop);
    hop->Play();
    // Play is not awaited, so afterHop starts without waiting for the hop to end.
    if (afterHop) co_await afterHop();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

}  // namespace MyProject::PieceAnswer
