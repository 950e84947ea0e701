#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class SpriteButtonWithNumberSimple;
}  // namespace MyProject

namespace MyProject::NumberSubtract2 {

// The difference acted out: the rows' pictures vanish pair by pair from the left, and the first row's
// unmatched ones are counted. Its tweens die with it.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(std::vector<SpriteButtonWithNumberSimple*> firstSpriteButtons, std::vector<SpriteButtonWithNumberSimple*> secondSpriteButtons);

private:
    float m_numberDelay = 0.5f;
    float m_scaleOutDuration = 0.5f;
    float m_scaleOutInterval = 0.25f;
    PLATFORM_FIELDS(TweenCorrect, m_numberDelay, m_scaleOutDuration, m_scaleOutInterval)
};

}  // namespace MyProject::NumberSubtract2
