/*
 * Acts out first minus second with the pictures in one long coroutine. The formula reading and the
 * gathering of the pictures run side by side, and both must end before pictures are taken away.
 * The last pictures then shrink, the remaining ones are counted, and the total hops at the end.
 * Gathering, taking and counting work on the same ordered list, so an index means the same picture
 * throughout.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/TweenCorrect.h"
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberSubtract {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSubtractTweenCorrect);

namespace {
constexpr int kGatherColumn = 5;
// A short pause that separates the end of the shrinking from the start of the count.
constexpr float kBeforeCountSeconds = 0.15f;
}  // namespace

// The terms are locals of the coroutine, so the voice names stay valid across its awaits. The
// tween called m_plusTextTween hops to the minus voice.
Platform::Task<> TweenCorrect::ReadFormulaAsync(int firstCount, int secondCount) {
    // Each voice starts with its hop; the next term waits for the hop, not for the voice.
    const std::pair<TweenJumpOneShot*, std::string> terms[] = {{m_firstTextTween.Get(), CountingChoice::NumberVoice(firstCount)},
                                                               {m_plusTextTween.Get(), WorkTexts::Shipped("formula.minus").voice},
                                                               {m_secondTextTween.Get(), CountingChoice::NumberVoice(secondCount)},
                                                               {m_equalTextTween.Get(), WorkTexts::Shipped("formula.equal").voice}};
    for (const auto& [hop, voice] : terms) {
        VoicePlayer::Play(this, voice);
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(hop);
    }
}

// The list is taken by value so that it survives the awaits. secondCount must not exceed
// firstCount, and firstCount must match the number of pictures, or the ranges below would run
// outside the list.
Platform::Task<> TweenCorrect::PlayAsync(int firstCount, int secondCount, std::vector<SpriteButtonWithNumberSimple*> firstSpriteButtons) {
    std::vector<Platform::Task<>> together;
    together.push_back(ReadFormulaAsync(firstCount, secondCount));
    // Frame and fade may be unset. Their tweens are started but not awaited, so they do not hold
    // back the next step.
    if (auto* frame = m_outFrame.Get()) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(frame);
    if (auto* fade = m_fade.Get()) TweenFadeInOneShotExtensionMethods::PlayFadeIn(fade);

    const int count = static_cast<int>(firstSpriteButtons.size());
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, kGatherColumn, glm::vec2(m_layoutSpacing));
    Platform::Sequence gather = Platform::Sequence::Create();
    for (int i = 0; i < count; ++i) {
        Platform::Node* picture = firstSpriteButtons[static_cast<size_t>(i)]->GetNode();
        // The parent changes before the move is built, because DOLocalMove aims at a position
        // relative to the parent.
        Sorvel::NodeExtensionMethods::SetParent(picture, m_firstParent.Get());
        // Staggers the starts: with the default timings the ninth picture sets off at 0.4 s and
        // arrives at 0.9 s.
        const float delay = static_cast<float>(i) * m_moveDelay;
        const glm::vec2 at = positions[static_cast<size_t>(i)];
        gather.Insert(0, Platform::DOLocalMove(picture, {at.x, at.y, 0}, m_moveDuration).SetEase(m_moveEase).SetDelay(delay));
        gather.Insert(0, Platform::DOScale(picture, m_scaleEndValue, m_moveDuration).SetEase(m_moveEase).SetDelay(delay));
    }
    together.push_back(TweenAddToExtensionMethods::AddTo(gather, this));
    co_await Platform::WhenAll(std::move(together));

    // The taken pictures go from the last one back, so the ones that stay are counted from the first.
    const int correctCount = firstCount - secondCount;
    Platform::Sequence takeAway = Platform::Sequence::Create();
    // For 7-3 the result is 4, so k runs from 0 to 2 and takes indices 6, 5 and 4. With the
    // default timings they start at 0, 0.125 and 0.25 s, and the last is gone at 0.75 s.
    for (int k = 0; k < count - correctCount; ++k) {
        Platform::Node* picture = firstSpriteButtons[static_cast<size_t>(count - 1 - k)]->GetNode();
        const float at = static_cast<float>(k) * m_scaleOutInterval;
        takeAway.InsertCallback(at, [] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); });
        takeAway.Insert(at, Platform::DOScale(picture, 0.0f, m_scaleOutDuration).SetEase(Platform::Ease::InBack));
    }
    Platform::Task<> takingAway = TweenAddToExtensionMethods::AddTo(takeAway, this);
    // Runs alongside the shrinking, so m_numberDelay is a minimum wait: three taken pictures need
    // 0.75 s by default, which outlasts the default 0.5 s.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_numberDelay);
    co_await std::move(takingAway);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeCountSeconds);

    // The first correctCount pictures are the ones the loop left alone. When both numbers are
    // equal, this list is empty and there is nothing to count.
    std::vector<SpriteButtonWithNumberSimple*> remain(firstSpriteButtons.begin(), firstSpriteButtons.begin() + correctCount);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(remain), this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalTextTween.Get());
}

}  // namespace MyProject::NumberSubtract
