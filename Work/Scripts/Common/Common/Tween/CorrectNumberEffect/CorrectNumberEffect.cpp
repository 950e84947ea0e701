/*
 * Counts aloud over a list of effects by giving each one its number, starting its motion and
 * playing sounds. An effect's play methods activate its node and then start the tweens on its text
 * and on itself. The list functions start those tasks without awaiting them and keep time with
 * their own delays, so the motion of one number may still run when the next appears. Since a count
 * goes on after its caller has returned, it takes its list by value and turns the pointers into
 * references that are looked up again after each wait.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Utils/RefList.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CorrectNumberEffect, CorrectNumberEffect);

Platform::TextBase* CorrectNumberEffect::Text() {
    auto* text = m_textCache.Get(this).Get();
    if (!text) throw Platform::NullReferenceException("no text on " + GetNode()->Name());
    return text;
}

void CorrectNumberEffect::Ready() { GetNode()->SetActive(false); }

void CorrectNumberEffect::Setup(int number) { Text()->SetText(std::to_string(number)); }

void CorrectNumberEffect::Setup(std::string_view character) { Text()->SetText(character); }

Platform::Task<> CorrectNumberEffect::PlayFadeInAsync() {
    // Ready leaves the node inactive, so it is activated before the tween starts.
    GetNode()->SetActive(true);
    return m_tweenFadeInSetting.PlayAsync(Text());
}

Platform::Task<> CorrectNumberEffect::PlayAllAsync() {
    GetNode()->SetActive(true);
    // Both tweens start together and the task ends with the longer one. With the default settings
    // the fade takes 0.15 s and the hop 2 x 0.15 = 0.3 s, so it ends after about 0.3 s.
    return Platform::WhenAll(m_tweenFadeInSetting.PlayAsync(Text()), m_tweenJumpSetting.PlayAsync(this));
}

namespace CorrectNumberEffectExtensionMethods {

// A null element throws here, after the effects before it have been hidden; the two counting
// functions skip such elements instead.
void Ready(const Effects& effects) {
    for (auto* effect : effects) {
        if (!effect) throw Platform::NullReferenceException();
        effect->Ready();
    }
}

Platform::Task<> PlayAllAsync(Effects effects, const Platform::Component* component) {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    Platform::Ref<const Platform::Component> owner(component);
    auto held = RefList::Hold(effects);
    for (size_t i = 0; i < held.size(); ++i) {
        // The number comes from the place in the list, not from how many were shown. If the second
        // of three effects is gone, 1 and 3 are shown and the wait for 2 still passes.
        const int number = static_cast<int>(i) + 1;
        if (auto* effect = held[i].Get()) {
            effect->Setup(number);
            effect->PlayAllAsync().Forget();
            VoiceNumberTypeExtensionMethods::Play(effect, number);
        }
        if (i + 1 < held.size()) co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kPlayAllIntervalSeconds);
    }
}

Platform::Task<> PlaySequenceAsync(Effects effects, const Platform::Component* component, TweenJumpSetting tweenJumpSetting,
                                   SequenceOptions options) {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    Platform::Ref<const Platform::Component> owner(component);
    auto held = RefList::Hold(effects);
    // A rate scales the pause: 0.5 gives 0.0625 s, and no rate keeps 0.125 s.
    const double interval = kSequenceIntervalSeconds * options.intervalRate.value_or(1.0f);
    // With addNumber 2, startNumber 10 and three counted effects, value runs 2, 4, 6 and the texts
    // show 12, 14, 16. It ends at 8, one step too far, so the voice gets 8 - 2 = 6.
    int value = options.addNumber;
    int counted = 0;
    for (const auto& ref : held) {
        CorrectNumberEffect* effect = ref.Get();
        if (!effect) continue;
        // A skipped effect uses up no number, no onStep call and no pause, so the count has no
        // gaps.
        if (!options.isForce && !effect->IsActiveAndEnabled()) continue;
        SeTypeExtensionMethods::PlayIf(SeType::FRUIT_APPEAR, !options.isSkipSe);
        effect->Setup(value + options.startNumber);
        effect->PlayFadeInAsync().Forget();
        tweenJumpSetting.PlayAsync(effect).Forget();
        value += options.addNumber;
        if (options.onStep) options.onStep(counted);
        ++counted;
        // The pause follows the last effect too, which sets the spoken total apart from the last
        // number.
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, interval);
    }
    if (!options.isSkipVoice) {
        if (auto* self = owner.Get()) VoiceNumberTypeExtensionMethods::Play(self, value - options.addNumber);
    }
}

}  // namespace CorrectNumberEffectExtensionMethods

}  // namespace MyProject
