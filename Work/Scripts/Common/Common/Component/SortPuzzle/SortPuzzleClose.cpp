/*
 * Plays the ending of a solved row as one coroutine that runs its steps in a fixed order: sounds
 * and hops first, then a wait, then the slide to the solved places, then the voiced hops and a
 * last wait. Each co_await holds the next step back until the one before has ended. It shares the
 * cards' IsStop flag with NumberCard::Update, which has to let go of the cards before a tween can
 * move them. Locking the cards against new presses is not part of it; NumberCard::Lock does that.
 */
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleClose.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::SortPuzzle {

// row and voice are references read after the first wait, so what they refer to must live until
// the task ends.
Platform::Task<> CloseSolvedAsync(const Platform::Component* owner, const std::vector<NumberCard*>& row, const std::vector<Platform::SpriteRenderer*>& arrows,
                                  Platform::SpriteRenderer* picture, TweenCheckmark* checkmark, WorkVoicePlayer* player, float solvedSpacing,
                                  const IHasVoiceFileName& voice) {
    SeTypeExtensionMethods::Play(true);
    player->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    NumberCard::PlaySolved(row, arrows);
    checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(owner);

    // Without this NumberCard::Update would pull each card back toward its old place every frame
    // and work against the tween below.
    for (NumberCard* card : row) card->IsStop = true;
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Card i of row goes to position i of the solved layout, so row has to be in left-to-right
    // order already.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(row),
                                                LayoutPositionCalculator::GetPositions(static_cast<int>(row.size()), solvedSpacing));
    co_await TweenAddToExtensionMethods::AddTo(sequence, owner);

    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(row), player, voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
}

}  // namespace MyProject::SortPuzzle
