#pragma once
#include <type_traits>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"

// Tween-first placement, so a tween can be built, configured and placed in one chain. Each returns
// the tween it was given.
namespace MyProject::TweenExtensionMethods {

template <class T>
concept TweenHandle = std::is_base_of_v<Platform::TweenBase, T>;

template <TweenHandle T> T Append(T tween, Platform::Sequence sequence) { sequence.Append(tween); return tween; }
template <TweenHandle T> T Insert(T tween, Platform::Sequence sequence, float position) { sequence.Insert(position, tween); return tween; }
template <TweenHandle T> T InsertFirst(T tween, Platform::Sequence sequence) { sequence.Insert(0.0f, tween); return tween; }
template <TweenHandle T> T Join(T tween, Platform::Sequence sequence) { sequence.Join(tween); return tween; }
// Left out of the sequence (and so playing on its own) when the condition is false.
template <TweenHandle T> T JoinIf(T tween, bool condition, Platform::Sequence sequence) {
    if (condition) sequence.Join(tween);
    return tween;
}
template <TweenHandle T> T Prepend(T tween, Platform::Sequence sequence) { sequence.Prepend(tween); return tween; }
template <TweenHandle T> T SetDelayIf(T tween, bool condition, float delay) {
    if (condition) tween.SetDelay(delay);
    return tween;
}
inline void CompleteIf(const Platform::TweenBase& tween, bool condition) {
    if (condition) tween.Complete();
}
// A missing component is a caller fault, not an unlinked tween.
template <TweenHandle T> T SetLink(T tween, const Platform::Component* component) {
    if (!component) throw Platform::NullReferenceException();
    tween.SetLink(component->GetNode());
    return tween;
}
template <TweenHandle T> void Play(const std::vector<T>* tweens) {
    if (!tweens) throw Platform::NullReferenceException();
    for (const T& t : *tweens) t.Play();
}
template <TweenHandle T> void Play(const std::vector<T>& tweens) { Play(&tweens); }

}  // namespace MyProject::TweenExtensionMethods
