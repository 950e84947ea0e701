#pragma once
#include <vector>

namespace MyProject {

// One countable object of a counting sequence.
class IPlayableNumberSequenceEffect {
public:
    virtual ~IPlayableNumberSequenceEffect() = default;
    // Whether the object takes part in a count.
    virtual bool IsActiveAndEnabled() const = 0;
    // Hides its number.
    virtual void Ready() = 0;
    virtual void PlayNumberWithoutVoice(int number) = 0;
    // Numbers 1 to 10 only.
    virtual void PlayKanjiNumberWithoutVoice(int number) = 0;
};

// A holder of countable objects, such as a panel of counted pictures.
class IPlayableNumberSequenceEffects {
public:
    virtual ~IPlayableNumberSequenceEffects() = default;
    // In counting order.
    virtual std::vector<IPlayableNumberSequenceEffect*> PlayableNumberSequenceEffects() const = 0;
};

enum class NumberEffectSpeedType : int { DEFAULT = 0, FAST = 1 };

}  // namespace MyProject
