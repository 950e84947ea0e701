/*
 * Plays the parts of a picture subtraction's explanation as awaitable tasks that a screen can run
 * singly or chained. Reading is strictly sequential, while the two groups of pictures shrink at
 * the same time. No state is kept here; the texts and pictures are raw pointers that must outlive
 * the animation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberSubtractRemainTakeAway {

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;

// The sentence is taken by value so that its voices live in the coroutine while it is suspended
// between words.
Platform::Task<> ReadSentenceAsync(Sentence sentence, int leftNumber, int rightNumber) {
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.leftNumber->AsComponent(), leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.kara->AsComponent(), sentence.karaVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.rightNumber->AsComponent(), rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(sentence.toruto->AsComponent(), sentence.torutoVoice);
}

Platform::Task<> TakeAwayAsync(const Platform::Component* owner, Pictures group, Pictures taken, int count, int fastNumber) {
    // Read before taken is moved from below; afterwards its size could no longer be relied on.
    const int takenCount = static_cast<int>(taken.size());
    return Platform::WhenAll(Sprites::PlaySequenceScaleOutAsync(std::move(group), owner, count, false, fastNumber),
                             Sprites::PlaySequenceScaleOutAsync(std::move(taken), owner, takenCount, true, fastNumber));
}

// An ordinary function, not a coroutine, so a bad remain throws at the call and not at the await.
// A remain equal to the group's size is valid and counts every picture.
Platform::Task<> CountRemainAsync(const Platform::Component* owner, const Pictures& group, int remain, bool isSkipVoice) {
    if (remain < 0 || remain > static_cast<int>(group.size())) throw Platform::ArgumentOutOfRangeException("remain: more than the pictures");
    const Pictures left(group.begin(), group.begin() + remain);
    Sprites::FastOptions options;
    options.isSkipVoice = isSkipVoice;
    options.fastNumber = remain;
    return Sprites::PlaySequenceFastAsync(Sprites::AsItems(left), owner, options);
}

Platform::Task<> ReadAndTakeAwayAsync(const Platform::Component* owner, Sentence sentence, Pictures group, Pictures taken, int leftNumber,
                                      int rightNumber, int fastNumber) {
    // The shrinking starts only after the last word has been spoken.
    co_await ReadSentenceAsync(sentence, leftNumber, rightNumber);
    co_await TakeAwayAsync(owner, std::move(group), std::move(taken), rightNumber, fastNumber);
}

}  // namespace MyProject::NumberSubtractRemainTakeAway
