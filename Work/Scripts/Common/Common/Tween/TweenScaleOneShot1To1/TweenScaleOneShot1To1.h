#pragma once
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// A pulse out to 1.25 and back to the scale the node had, on unscaled time (it plays while the game
// is paused).
class TweenScaleOneShot1To1 final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    static constexpr float kDuration = 0.15f;
    Platform::Tween PlayTween() override;
};

namespace TweenScaleOneShot1To1ExtensionMethods {
// The first active TweenScaleOneShot1To1 on the target's node or below; a target without one fails.
void PlayScaleOneShot1To1(const Platform::Component* target);
}  // namespace TweenScaleOneShot1To1ExtensionMethods

}  // namespace MyProject
