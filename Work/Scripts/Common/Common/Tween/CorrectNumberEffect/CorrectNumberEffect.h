#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenFadeInSetting.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

// The number that pops up over a counted object; its node carries the text that shows it.
class CorrectNumberEffect final : public Sorvel::CacheableBehaviour {
public:
    // NullReferenceException when the node has no text.
    Platform::TextBase* Text();

    // Hides the number.
    void Ready();
    void Setup(int number);
    void Setup(std::string_view character);
    // Shows the node and fades the text in.
    Platform::Task<> PlayFadeInAsync();
    // Shows the node; the fade and the effect's own hop together.
    Platform::Task<> PlayAllAsync();

private:
    Number::TweenFadeInSetting m_tweenFadeInSetting;
    TweenJumpSetting m_tweenJumpSetting;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    PLATFORM_FIELDS(CorrectNumberEffect, m_tweenFadeInSetting, m_tweenJumpSetting)
};

// Counting aloud over a list of effects. Every wait is game time bound to the given component: its
// node going ends the count as cancelled, and the numbers shown so far stay.
namespace CorrectNumberEffectExtensionMethods {

using Effects = std::vector<CorrectNumberEffect*>;

inline constexpr double kPlayAllIntervalSeconds = 0.325;
inline constexpr double kSequenceIntervalSeconds = 0.125;

void Ready(const Effects& effects);
// 1..n in list order, each number spoken as it shows, no wait after the last.
Platform::Task<> PlayAllAsync(Effects effects, const Platform::Component* component);

struct SequenceOptions {
    int startNumber = 0;
    bool isSkipVoice = false;
    std::optional<float> intervalRate;
    // Counts hidden effects too (works that hide them first with Ready).
    bool isForce = false;
    int addNumber = 1;
    // Called with 0, 1, 2, ... as each effect is counted.
    std::function<void(int)> onStep;
    bool isSkipSe = false;
};
// Each counted effect: the appear sound, its number (addNumber, 2 x addNumber, ... plus startNumber),
// its fade and the given hop; then the pause. The total (without startNumber) is spoken at the end.
Platform::Task<> PlaySequenceAsync(Effects effects, const Platform::Component* component, TweenJumpSetting tweenJumpSetting,
                                   SequenceOptions options = {});

}  // namespace CorrectNumberEffectExtensionMethods

}  // namespace MyProject
