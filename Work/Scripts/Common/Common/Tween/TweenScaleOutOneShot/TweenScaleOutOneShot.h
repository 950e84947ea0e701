#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Shrinks its node away from whatever size it has now.
class TweenScaleOutOneShot final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    static constexpr float kDuration = 0.5f;
    Platform::Tween PlayTween() override;
};

// Its scale-out is the first active TweenScaleOutOneShot on the target's node or below; a target
// without one fails.
namespace TweenScaleOutOneShotExtensionMethods {
using Platform::Component;
void PlayScaleOut(const Component* target);
Platform::Task<> PlayScaleOutAsync(const Component* target);
template <class T>
void PlayScaleOut(const std::vector<T*>& targets) {
    for (T* t : targets) PlayScaleOut(static_cast<const Component*>(t));
}
}  // namespace TweenScaleOutOneShotExtensionMethods

}  // namespace MyProject
