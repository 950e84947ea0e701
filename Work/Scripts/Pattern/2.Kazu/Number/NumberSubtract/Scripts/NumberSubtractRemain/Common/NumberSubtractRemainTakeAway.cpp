/*
 * Plays the explanation as one coroutine in a fixed order: each of the four words ends before the
 * next begins, and the pictures shrink only after the last word.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/Common/NumberSubtractRemainTakeAway.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemainTakeAway {

// The sentence and both lists are taken by value, so they survive the suspensions. The texts and
// buttons behind the pointers are not owned and must outlive the task.
Platform::Task<> ReadAndTakeAwayAsync(const Platform::Component* owner, Sentence sentence, std::vector<SpriteButtonWithNumberSimple*> group,
                                      std::vector<SpriteButtonWithNumberSimple*> taken, int leftNumber, int rightNumber) {
    namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.leftNumber->AsComponent(), leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.kara->AsComponent(), sentence.karaVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.rightNumber->AsComponent(), rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.toruto->AsComponent(), sentence.torutoVoice);
    // Both shrink together, and the task ends when the slower one is done. For 5 take away 2, two
    // pictures go in each list.
    co_await Platform::WhenAll(Sprites::PlaySequenceScaleOutAsync(group, owner, rightNumber),
                               Sprites::PlaySequenceScaleOutAsync(taken, owner, rightNumber, true));
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemainTakeAway
