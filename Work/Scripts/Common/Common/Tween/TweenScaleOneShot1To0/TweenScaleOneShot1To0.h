#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

// Shrinks its node away from full size, first growing a little.
class TweenScaleOneShot1To0 final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    static constexpr float kDuration = 0.375f;
    Platform::Tween PlayTween() override;
};

// Its shrink is the first active TweenScaleOneShot1To0 on the target's node or below; a target
// without one fails.
namespace TweenScaleOneShot1To0ExtensionMethods {
using Platform::Component;
Platform::Task<> PlayScaleOneShot1To0Async(const Component* target);
// All together; ends when every one has ended.
template <class T>
Platform::Task<> PlayScaleOneShot1To0Async(const std::vector<T*>& targets) {
    return TweenOneShotSearch::PlayEachAsync<TweenScaleOneShot1To0>(targets);
}
void PlayScaleOneShot1To0(const Component* target);
template <class T>
void PlayScaleOneShot1To0(const std::vector<T*>& targets) {
    for (T* t : targets) PlayScaleOneShot1To0(static_cast<const Component*>(t));
}
template <class T>
void PlayScaleOneShot1To0(const std::vector<std::vector<T*>>& lists) {
    for (const auto& list : lists) PlayScaleOneShot1To0(list);
}
}  // namespace TweenScaleOneShot1To0ExtensionMethods

}  // namespace MyProject
