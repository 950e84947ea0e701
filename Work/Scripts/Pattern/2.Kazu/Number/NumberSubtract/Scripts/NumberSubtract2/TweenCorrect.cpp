/*
 * Acts out the difference in two stages: pairs shrink away in a staggered sequence, then the first
 * row's leftover pictures are counted. The second stage starts only when the first is over.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/TweenCorrect.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtract2 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSubtract2TweenCorrect);

namespace {
constexpr float kBeforeCountSeconds = 0.15f;
}  // namespace

// Both lists are taken by value, so they stay valid in the coroutine's frame across the waits.
Platform::Task<> TweenCorrect::PlayAsync(std::vector<SpriteButtonWithNumberSimple*> firstSpriteButtons,
                                         std::vector<SpriteButtonWithNumberSimple*> secondSpriteButtons) {
    // The shorter row sets the number of pairs: 7 and 4 give four pairs and leave three pictures.
    const size_t pairs = std::min(firstSpriteButtons.size(), secondSpriteButtons.size());
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (size_t k = 0; k < pairs; ++k) {
        // With the default interval of 0.25, four pairs start at 0, 0.25, 0.5 and 0.75 seconds.
        // Each shrinks for 0.5, so neighbours overlap and the last ends at 1.25.
        const float at = static_cast<float>(k) * m_scaleOutInterval;
        // One sound for each pair, not for each picture.
        sequence.InsertCallback(at, [] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); });
        for (SpriteButtonWithNumberSimple* picture : {firstSpriteButtons[k], secondSpriteButtons[k]})
            sequence.Insert(at, Platform::DOScale(picture->GetNode(), 0.0f, m_scaleOutDuration).SetEase(Platform::Ease::InBack));
    }
    Platform::Task<> pairing = TweenAddToExtensionMethods::AddTo(sequence, this);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_numberDelay);
    // Counting needs both the delay and the tween to be over, so a short m_numberDelay cannot cut
    // off the last pairs.
    co_await std::move(pairing);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeCountSeconds);

    // For 7 and 4 these are indexes 4 to 6. The list is empty when the first row is no longer than
    // the second.
    std::vector<SpriteButtonWithNumberSimple*> unmatched(firstSpriteButtons.begin() + static_cast<std::ptrdiff_t>(pairs), firstSpriteButtons.end());
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(unmatched), this);
}

}  // namespace MyProject::NumberSubtract2
