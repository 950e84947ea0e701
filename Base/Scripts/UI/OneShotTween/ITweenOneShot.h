#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Component;
}

namespace MyProject {

// A component that plays one short animation of its own node.
class ITweenOneShot {
public:
    virtual ~ITweenOneShot() = default;
    // Builds and starts the tween.
    virtual Platform::Tween PlayTween() = 0;
};

// Targets are components that implement ITweenOneShot; the tween is bound to the target's node.
namespace ITweenOneShotExtensionMethods {
Platform::Task<> PlayAsync(ITweenOneShot* target);
void Play(ITweenOneShot* target);
// All start in the same frame; ends when every one has ended.
Platform::Task<> PlayAsync(const std::vector<ITweenOneShot*>& targets);
void Play(const std::vector<ITweenOneShot*>& targets);
}  // namespace ITweenOneShotExtensionMethods

}  // namespace MyProject
