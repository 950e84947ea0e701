#pragma once
#include <vector>
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"

namespace MyProject {

// Its label is the first active TweenTextInOut on the target's node or below; a target without one
// fails.
namespace TweenTextInOutExtensionMethods {
using Platform::Component;
void PlayTweenTextInOut(const Component* target);
Platform::Sequence PlayTweenTextInOutInOnly(const Component* target);
Platform::Sequence PlayTweenTextInOutOutOnly(const Component* target);
void StopTweenTextInOut(const Component* target);
template <class T>
void StopTweenTextInOut(const std::vector<T*>& targets) {
    for (T* t : targets) StopTweenTextInOut(static_cast<const Component*>(t));
}
// Only one label shows at a time: the others' labels vanish first.
template <class T>
void PlayTweenTextInOut(const Component* target, const std::vector<T*>& others) {
    StopTweenTextInOut(others);
    PlayTweenTextInOut(target);
}
template <class T>
void PlayTweenTextInOut(const Component* target, const Component* element, const std::vector<T*>& others) {
    StopTweenTextInOut(element);
    PlayTweenTextInOut(target, others);
}
}  // namespace TweenTextInOutExtensionMethods

}  // namespace MyProject
