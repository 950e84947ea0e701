/*
 * Runs a tappable picture that pops up a number, and counts along lists of such pictures at a
 * steady pace. The plain, fast and kanji counts prepare their options and a show step, then go
 * through CountAsync, which keeps the pace, the sounds and the spoken total. Scaling in and out
 * have loops of their own, since they go by place in the list rather than by active items. Lists
 * arrive as raw pointers; the coroutines turn them into held references before the first wait,
 * because a button can be destroyed while a count is running.
 */
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include <stdexcept>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteSortingOrderComponent/SpriteSortingOrderComponent.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Utils/KanjiNumeral.h"
#include "Work/Scripts/Common/Common/Utils/RefList.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithNumberSimple, SpriteButtonWithNumberSimple);

void SpriteButtonWithNumberSimple::Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick) {
    m_spriteRenderer->SetSprite(sprite);
    m_buttonEvent->SetOnClick(std::move(onClick));
    m_correctNumberEffect->Ready();
}

void SpriteButtonWithNumberSimple::PlayEffect() {
    // Neither task is awaited, so the fade and the hop run side by side and the caller goes on at
    // once. The effect must already hold its number, which is why the callers run its Setup first.
    m_correctNumberEffect->PlayFadeInAsync().Forget();
    m_tweenJumpSetting.PlayAsync(m_spriteRenderer.Get()).Forget();
}

void SpriteButtonWithNumberSimple::PlayNumber(int number) {
    PlayNumberWithoutVoice(number);
    VoiceNumberTypeExtensionMethods::Play(this, number);
}

void SpriteButtonWithNumberSimple::PlayNumberWithoutVoice(int number) {
    m_correctNumberEffect->Setup(number);
    PlayEffect();
}

void SpriteButtonWithNumberSimple::PlayKanjiNumber(int number) {
    PlayKanjiNumberWithoutVoice(number);
    VoiceNumberTypeExtensionMethods::Play(this, number);
}

void SpriteButtonWithNumberSimple::PlayKanjiNumberWithoutVoice(int number) {
    m_correctNumberEffect->Setup(KanjiNumeral::Of(number));
    PlayEffect();
}

void SpriteButtonWithNumberSimple::Ready() { m_correctNumberEffect->Ready(); }

void SpriteButtonWithNumberSimple::SetSpriteLocalScale(float scale) {
    Platform::Node* holder = m_sortingOrderComponent->GetNode();
    const glm::vec3 s = holder->LocalScale();
    holder->SetLocalScale({scale, scale, s.z});
}

void SpriteButtonWithNumberSimple::SetActiveNumber(bool isActive, int number) {
    m_correctNumberEffect->GetNode()->SetActive(isActive);
    // The number is set in both cases, so a call that hides the effect still replaces its value.
    m_correctNumberEffect->Setup(number);
}

namespace SpriteButtonWithNumberSimpleExtensionMethods {

namespace {

// The count of both the numeral and the kanji forms; show(item, k) shows the k-th number.
template <class Show>
Platform::Task<> CountAsync(Items items, const Platform::Component* component, SequenceOptions options, Show show) {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    // The raw pointer may be stale after a wait, so the component is asked for again through this
    // reference before the voice plays.
    Platform::Ref<const Platform::Component> owner(component);
    auto held = RefList::Hold(items);
    // Without a rate a step takes 0.125 s; a rate of 2 makes it 0.25 s, so a larger rate is
    // slower.
    const double interval = kStepSeconds * options.intervalRate.value_or(1.0f);
    int k = 1;
    for (const auto& ref : held) {
        IPlayableNumberSequenceEffect* item = ref.Get();
        // Checked when the item's turn comes, so one switched off during the count is left out
        // too. k does not move then, and the numbers shown have no gap.
        if (!item || !item->IsActiveAndEnabled()) continue;
        SeTypeExtensionMethods::PlayIf(SeType::FRUIT_APPEAR, !options.isSkipSe);
        show(item, k);
        ++k;
        // The wait follows the last item as well, which leaves one step between the final number
        // and the spoken total.
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, interval);
    }
    if (!options.isSkipVoice) {
        // k ends one past the last item shown, so k - 1 is how many were shown: three items with
        // addNumber 2 speak 6. If none was shown the value is 0.
        if (auto* self = owner.Get()) VoiceNumberTypeExtensionMethods::Play(self, options.addNumber * (k - 1));
    }
}

}  // namespace

void Setup(const Buttons& buttons, const SpritePtr& sprite, OnClick onClick) {
    Setup(buttons, std::vector<SpritePtr>(buttons.size(), sprite), std::move(onClick));
}

void Setup(const Buttons& buttons, const std::vector<SpritePtr>& sprites, OnClick onClick) {
    // Checked before the first button is touched, so too short a list changes nothing. Extra
    // sprites are ignored.
    if (sprites.size() < buttons.size()) throw std::out_of_range("fewer sprites than buttons");
    for (size_t i = 0; i < buttons.size(); ++i) {
        SpriteButtonWithNumberSimple* button = buttons[i];
        if (!button) throw Platform::NullReferenceException();
        std::function<void()> click;
        // An empty onClick has to stay an empty click: wrapped in the lambda it would throw
        // std::bad_function_call at the tap.
        if (onClick) click = [onClick, index = static_cast<int>(i), button] { onClick(index, button); };
        button->Setup(sprites[i], std::move(click));
    }
}

void ReadySequence(const Items& items) {
    for (auto* item : items) {
        if (!item) throw Platform::NullReferenceException();
        item->Ready();
    }
}

void ReadySequence(const std::vector<Items>& lists) {
    for (const auto& list : lists) ReadySequence(list);
}

// The k-th active item shows k * addNumber + startNumber: with start 10 and add 2, three items
// show 12, 14 and 16 while the voice says 6. Both values are copied into the lambda because
// options ends with this function, before the count does.
Platform::Task<> PlaySequenceAsync(Items items, const Platform::Component* component, SequenceOptions options) {
    const int start = options.startNumber;
    const int add = options.addNumber;
    return CountAsync(std::move(items), component, options,
                      [start, add](IPlayableNumberSequenceEffect* item, int k) { item->PlayNumberWithoutVoice(k * add + start); });
}

Platform::Task<> PlayKanjiSequenceAsync(Items items, const Platform::Component* component, SequenceOptions options) {
    // Kanji numbers rise by one whatever the caller set, and CountAsync multiplies the total by
    // addNumber, so 1 is forced here to keep the spoken total equal to the count.
    options.addNumber = 1;
    const int start = options.startNumber;
    return CountAsync(std::move(items), component, options,
                      [start](IPlayableNumberSequenceEffect* item, int k) { item->PlayKanjiNumberWithoutVoice(start + k); });
}

Platform::Task<> PlaySequenceFastAsync(Items items, const Platform::Component* component, FastOptions options) {
    NumberEffectSpeedType speed = options.numberEffectSpeedType;
    // A fastNumber other than -1 overrides the speed type in both directions: 11 gives FAST, and
    // 10 gives DEFAULT even if FAST was asked for.
    if (options.fastNumber != -1) speed = options.fastNumber > 10 ? NumberEffectSpeedType::FAST : NumberEffectSpeedType::DEFAULT;
    // Has to come before items is moved away below. Inactive items are readied too, and a null
    // item throws here, although CountAsync would pass over it.
    ReadySequence(items);
    SequenceOptions sequence;
    sequence.startNumber = options.startNumber;
    sequence.isSkipVoice = options.isSkipVoice;
    // DEFAULT is still quicker than a plain count: 0.09375 s a step against 0.125 s.
    sequence.intervalRate = speed == NumberEffectSpeedType::FAST ? kFasterIntervalRate : kFastIntervalRate;
    sequence.isSkipSe = options.isSkipSe;
    sequence.addNumber = options.addNumber;
    return PlaySequenceAsync(std::move(items), component, sequence);
}

Platform::Task<> PlaySequenceFastAllAsync(Items spriteButtons1, const Platform::Component* component, Items spriteButtons2) {
    FastOptions silent;
    silent.isSkipVoice = true;
    silent.isSkipSe = true;
    // The two counts run independently and both start at 1: active lists of 3 and 5 show 1 to 3
    // and 1 to 5 side by side, and the task ends with the longer one.
    return Platform::WhenAll(PlaySequenceFastAsync(std::move(spriteButtons1), component),
                             PlaySequenceFastAsync(std::move(spriteButtons2), component, silent));
}

Platform::Task<> PlayScaleInSequenceAsync(Buttons buttons, const Platform::Component* component, int addNumber) {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    Platform::Ref<const Platform::Component> owner(component);
    auto held = RefList::Hold(buttons);
    for (size_t i = 0; i < held.size(); ++i) {
        SpriteButtonWithNumberSimple* button = held[i].Get();
        if (!button) continue;
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(button);
        // The number comes from the place in the list, not from a running count: with addNumber 2
        // the third button shows 6 even if the second has been destroyed.
        button->SetActiveNumber(true, addNumber * (static_cast<int>(i) + 1));
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kScaleInStepSeconds);
    }
    // Destroyed buttons still count in held.size(), so the total matches the number meant for the
    // last place.
    if (auto* self = owner.Get()) VoiceNumberTypeExtensionMethods::Play(self, static_cast<int>(held.size()) * addNumber);
}

// Not a coroutine: the checks throw at the call itself, and the whole sequence is built before the
// function returns. A number of 0 gives an empty sequence.
Platform::Task<> PlaySequenceScaleOutAsync(Buttons buttons, const Platform::Component* component, int number, bool isSkipSe, int fastNumber) {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    if (number < 0 || number > static_cast<int>(buttons.size())) throw Platform::ArgumentOutOfRangeException("number: more than the buttons");
    // The default of -1 falls on the slower side, like any value up to 10.
    const float step = fastNumber > 10 ? static_cast<float>(kScaleInStepSeconds) : static_cast<float>(kStepSeconds);
    Platform::Sequence sequence = Platform::Sequence::Create();
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < number; ++i) {
        // With 5 buttons and number 2 this takes index 4, then index 3.
        SpriteButtonWithNumberSimple* button = buttons[static_cast<size_t>(count - 1 - i)];
        if (!button) throw Platform::NullReferenceException();
        // Shrinks start one step apart and last 0.5 s, so they overlap: at 0.125 s a step the
        // second runs from 0.125 s to 0.625 s.
        sequence.Insert(step * static_cast<float>(i), Platform::DOScale(button->GetNode(), 0.0f, kScaleOutDuration).SetEase(Platform::Ease::InBack));
        // The sound comes one step after its button starts to shrink, not together with it.
        if (!isSkipSe) sequence.InsertCallback(step * static_cast<float>(i + 1), [] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); });
    }
    return TweenAddToExtensionMethods::AddTo(sequence, component);
}

std::vector<Platform::Node*> GetScaleBases(const Buttons& buttons) {
    std::vector<Platform::Node*> bases;
    bases.reserve(buttons.size());
    for (auto* button : buttons) {
        if (!button) throw Platform::NullReferenceException();
        // Keeps the order and length of the list; an entry is null where the button has no scale
        // base.
        bases.push_back(button->ScaleBase());
    }
    return bases;
}

void SetSpriteLocalScale(const Buttons& buttons, float scale) {
    for (auto* button : buttons) {
        if (!button) throw Platform::NullReferenceException();
        const glm::vec3 s = button->GetNode()->LocalScale();
        button->GetNode()->SetLocalScale({scale, scale, s.z});
    }
}

}  // namespace SpriteButtonWithNumberSimpleExtensionMethods

namespace IPlayableNumberSequenceEffectsExtensionMethods {

void ReadySequence(const IPlayableNumberSequenceEffects* holder) {
    if (!holder) throw Platform::NullReferenceException();
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(holder->PlayableNumberSequenceEffects());
}

void ReadySequence(const std::vector<const IPlayableNumberSequenceEffects*>& holders) {
    for (const auto* holder : holders) ReadySequence(holder);
}

Platform::Task<> PlaySequenceAsync(const IPlayableNumberSequenceEffects* holder, const Platform::Component* component, SequenceOptions options) {
    if (!holder) throw Platform::NullReferenceException();
    // The two SequenceOptions are separate types, so the fields are carried over one by one.
    // addNumber has no counterpart here and stays 1.
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions sequence;
    sequence.startNumber = options.startNumber;
    sequence.isSkipVoice = options.isSkipVoice;
    sequence.intervalRate = options.intervalRate;
    sequence.isSkipSe = options.isSkipSe;
    return SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(holder->PlayableNumberSequenceEffects(), component, sequence);
}

}  // namespace IPlayableNumberSequenceEffectsExtensionMethods

}  // namespace MyProject
