/*
 * Wraps the basic sequence calls in loops and conditions so that a sequence can be built in one
 * chain. The sequence is passed by value as a handle, and the same handle is returned. The range
 * templates do the work; the overloads for braced lists forward to them.
 */
#pragma once
#include <functional>
#include <initializer_list>
#include "Platform/Tween/Sequence.h"

// Sequence-first operations over ranges of tweens and conditional steps; each returns the sequence.
namespace MyProject::SequenceExtensionMethods {

// Keeps the order of the range: a, b, c are appended as a, b, c. An empty range leaves the
// sequence as it was.
template <class Range> Platform::Sequence AppendRange(Platform::Sequence s, const Range& tweens) {
    for (const auto& t : tweens) s.Append(t);
    return s;
}
// Every tween gets the same position, so they start together and are not staggered.
template <class Range> Platform::Sequence InsertRange(Platform::Sequence s, float position, const Range& tweens) {
    for (const auto& t : tweens) s.Insert(position, t);
    return s;
}
template <class Range> Platform::Sequence JoinRange(Platform::Sequence s, const Range& tweens) {
    for (const auto& t : tweens) s.Join(t);
    return s;
}
// Each goes in front of the previous, so the last of the range plays first.
template <class Range> Platform::Sequence PrependRange(Platform::Sequence s, const Range& tweens) {
    for (const auto& t : tweens) s.Prepend(t);
    return s;
}
// Position 0 is the start of the whole sequence, so the range runs alongside steps already there,
// not after them.
template <class Range> Platform::Sequence WhenAll(Platform::Sequence s, const Range& tweens) { return InsertRange(s, 0.0f, tweens); }

// A braced list cannot deduce Range, hence these overloads. The empty <> forces the template;
// without it the call would choose this same overload and recurse forever.
inline Platform::Sequence AppendRange(Platform::Sequence s, std::initializer_list<Platform::Tween> t) { return AppendRange<>(s, t); }
inline Platform::Sequence InsertRange(Platform::Sequence s, float p, std::initializer_list<Platform::Tween> t) { return InsertRange<>(s, p, t); }
inline Platform::Sequence JoinRange(Platform::Sequence s, std::initializer_list<Platform::Tween> t) { return JoinRange<>(s, t); }
inline Platform::Sequence PrependRange(Platform::Sequence s, std::initializer_list<Platform::Tween> t) { return PrependRange<>(s, t); }
inline Platform::Sequence WhenAll(Platform::Sequence s, std::initializer_list<Platform::Tween> t) { return WhenAll<>(s, t); }

// The condition is read once, while the sequence is being built. When it is false the tween is
// merely left out: it already exists and is not killed.
inline Platform::Sequence AppendIf(Platform::Sequence s, bool condition, const Platform::TweenBase& tween) {
    if (condition) s.Append(tween);
    return s;
}
// A false condition drops the callback; it is not run at once instead.
inline Platform::Sequence AppendCallbackIf(Platform::Sequence s, bool condition, std::function<void()> callback) {
    if (condition) s.AppendCallback(std::move(callback));
    return s;
}
inline Platform::Sequence JoinIf(Platform::Sequence s, bool condition, const Platform::TweenBase& tween) {
    if (condition) s.Join(tween);
    return s;
}
inline Platform::Sequence JoinCallbackIf(Platform::Sequence s, bool condition, std::function<void()> callback) {
    if (condition) s.JoinCallback(std::move(callback));
    return s;
}

}  // namespace MyProject::SequenceExtensionMethods
