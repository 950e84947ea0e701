/*
 * Plays the end of a right drop in a fixed order. The frame appears, old numbers are cleared, the
 * pictures gather, and after a short pause they are counted one after another. A last effect
 * closes it if one is assigned. Each wait is followed by a test that the component still exists.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/TweenCorrect.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountFormula.h"

namespace MyProject::NumberSelectTotalCount3 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectTotalCount3TweenCorrect);

namespace {
constexpr double kPauseBeforeCount = 0.25;
}

// The list is taken by value because it is read again after the waits, when the caller's vector
// might have changed or gone.
Platform::Task<> TweenCorrect::PlayAsync(std::vector<SpriteButtonWithNumberSimple*> spriteButtons) {
    const Platform::Ref<TweenCorrect> self(this);
    ITweenOneShotExtensionMethods::Play(m_base.Get());
    // Done before the gathering, so the count later starts on pictures that show no number.
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(spriteButtons));
    Platform::Sequence gather = Platform::Sequence::Create();
    NumberSelectTotalCount::JoinGathering(gather, spriteButtons,
                                          {.parent = m_base->GetNode(), .spacing = m_layoutSpacing, .duration = m_moveDuration, .ease = m_moveEase,
                                           .delay = m_moveDelay, .scale = m_scaleEndValue, .isRelative = false, .isSprite = false});
    // The count must not begin while pictures are still moving, so the whole gathering is awaited
    // first.
    co_await TweenAddToExtensionMethods::AddTo(gather, this);
    if (!self.Get()) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kPauseBeforeCount);
    if (!self.Get()) co_return;
    // Counts in list order, which is why the caller puts the given pictures ahead of the dropped
    // ones.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(spriteButtons), this);
    if (!self.Get()) co_return;
    // Optional and not awaited: the task ends as soon as this effect has been started.
    if (auto* hop = m_tweenSpriteCorrect.Get()) hop->Play();
}

}  // namespace MyProject::NumberSelectTotalCount3
