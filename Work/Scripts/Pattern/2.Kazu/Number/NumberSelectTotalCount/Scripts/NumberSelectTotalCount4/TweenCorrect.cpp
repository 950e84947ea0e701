/*
 * Plays the celebration of a right answer as one coroutine. Reading the formula and gathering the
 * pictures overlap; a short pause, the count through the pictures and a closing hop then follow in
 * order. The component may be destroyed during any wait, so the steps after it check a reference
 * to the component first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/TweenCorrect.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountFormula.h"

namespace MyProject::NumberSelectTotalCount4 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectTotalCount4TweenCorrect);

// The list is taken by value because the coroutine goes on using it after its first wait, when a
// caller's own list may be gone.
Platform::Task<> TweenCorrect::PlayAsync(int firstCount, int secondCount, std::vector<SpriteButtonWithNumberSimple*> spriteButtons) {
    const Platform::Ref<TweenCorrect> self(this);
    Platform::Sequence formula = Platform::Sequence::Create();
    NumberSelectTotalCount::AppendFormulaReading(formula, this, {m_firstTextTween.Get(), m_plusTextTween.Get(), m_secondTextTween.Get(), m_equalTextTween.Get()},
                                                 firstCount, secondCount, m_jumpInterval);
    // These frame and fade tweens are started without being awaited, so their length never delays
    // the count.
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_outFrame.Get(), m_inFrame.Get(), m_fade.Get()});

    Platform::Sequence gather = Platform::Sequence::Create();
    NumberSelectTotalCount::JoinGathering(gather, spriteButtons,
                                          {.parent = m_parent.Get(), .spacing = glm::vec2(m_layoutSpacing), .duration = m_moveDuration, .ease = m_moveEase,
                                           .delay = m_moveDelay, .scale = m_scaleEndValue, .isRelative = true, .isSprite = false});

    // Both sequences are handed over before the first await, so they share their time: a reading
    // of 2.4 seconds and a gathering of 1 second take 2.4 seconds, not 3.4. Awaiting one directly
    // at its creation would put them one after the other.
    Platform::Task<> reading = TweenAddToExtensionMethods::AddTo(formula, this);
    Platform::Task<> gathered = TweenAddToExtensionMethods::AddTo(gather, this);
    co_await reading;
    co_await gathered;
    if (!self.Get()) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_numberDelay);
    if (!self.Get()) co_return;
    // Counting follows the order of the list, so the caller's order decides which picture gets
    // which turn.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(spriteButtons), this);
    if (!self.Get()) co_return;
    // The hop is optional, and the task does not wait for it to end.
    if (auto* hop = m_tweenSpriteCorrect.Get()) hop->Play();
}

}  // namespace MyProject::NumberSelectTotalCount4
