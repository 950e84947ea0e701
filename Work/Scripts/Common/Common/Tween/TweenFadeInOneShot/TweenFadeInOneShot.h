#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Fades its node's sprite renderer (else its text) in from transparent.
class TweenFadeInOneShot final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    static constexpr float kDuration = 0.375f;
    // An empty tween when the node has neither.
    Platform::Tween PlayTween() override;
};

// Its fade is the first active TweenFadeInOneShot on the target's node or below; All means every
// active one. The single forms fail when there is none.
namespace TweenFadeInOneShotExtensionMethods {
using Platform::Component;
void PlayFadeIn(const Component* target);
Platform::Task<> PlayFadeInAsync(const Component* target);
void PlayFadeInAll(const Component* target);
Platform::Task<> PlayFadeInAllAsync(const Component* target);
inline void PlayFadeInAllIf(const Component* target, bool condition) {
    if (condition) PlayFadeInAll(target);
}
template <class T>
void PlayFadeIn(const std::vector<T*>& targets) {
    for (T* t : targets) PlayFadeIn(static_cast<const Component*>(t));
}
}  // namespace TweenFadeInOneShotExtensionMethods

}  // namespace MyProject
