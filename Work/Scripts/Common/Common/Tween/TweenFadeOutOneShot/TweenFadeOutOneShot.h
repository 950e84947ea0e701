#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Fades its node's sprite renderer, text, mesh, line or tile map out, in that order of preference.
class TweenFadeOutOneShot final : public Sorvel::CacheableBehaviour, public ITweenOneShot {
public:
    static constexpr float kDuration = 0.375f;
    // An empty tween when the node has none of them.
    Platform::Tween PlayTween() override;

    void SetFromCurrent(bool isFromCurrent) { m_isFromCurrent = isFromCurrent; }

private:
    // A sprite or text fades from its current alpha instead of from opaque.
    bool m_isFromCurrent = false;
    PLATFORM_FIELDS(TweenFadeOutOneShot, m_isFromCurrent)
};

// Its fade is the first active TweenFadeOutOneShot on the target's node or below; All means every
// active one. The single forms fail when there is none.
namespace TweenFadeOutOneShotExtensionMethods {
using Platform::Component;
void PlayFadeOut(const Component* target);
Platform::Task<> PlayFadeOutAsync(const Component* target);
void PlayFadeOutAll(const Component* target);
inline void PlayFadeOutAllIf(const Component* target, bool condition) {
    if (condition) PlayFadeOutAll(target);
}
template <class T>
void PlayFadeOut(const std::vector<T*>& targets) {
    for (T* t : targets) PlayFadeOut(static_cast<const Component*>(t));
}
template <class T>
void PlayFadeOutIf(const std::vector<T*>& targets, bool condition) {
    if (condition) PlayFadeOut(targets);
}
template <class T>
void PlayFadeOutAll(const std::vector<T*>& targets) {
    for (T* t : targets) PlayFadeOutAll(static_cast<const Component*>(t));
}
void Play(const std::vector<TweenFadeOutOneShot*>& list);
}  // namespace TweenFadeOutOneShotExtensionMethods

}  // namespace MyProject
