#pragma once
#include <cstddef>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

// How the setter extensions find their setters below a piece.
namespace MyProject::SetterSearch {

// The first setter on the receiver's node or its active descendants, depth first; a missing one is
// a template fault and fails with NullReferenceException.
template <class S>
S& First(const Platform::Component* receiver) {
    if (Platform::IsNull(receiver)) throw Platform::NullReferenceException();
    S* setter = receiver->GetNode()->GetComponentInChildren<S>();
    if (!setter) throw Platform::NullReferenceException();
    return *setter;
}

template <class S>
std::vector<S*> All(const Platform::Component* receiver, bool includeInactive = false) {
    if (Platform::IsNull(receiver)) throw Platform::NullReferenceException();
    return receiver->GetNode()->GetComponentsInChildren<S>(includeInactive);
}

// const_reference: a plain bool for std::vector<bool>.
template <class V>
typename std::vector<V>::const_reference At(const std::vector<V>& values, size_t i) {
    if (i >= values.size()) throw Platform::IndexOutOfRangeException();
    return values[i];
}

using Receivers = std::vector<const Platform::Component*>;

// For setters placed only beside their renderer: a missing one is a template fault.
template <class T>
T& Required(T* value) {
    if (!value) throw Platform::NullReferenceException();
    return *value;
}

// The single form on every receiver, in order.
template <class S, class F>
void Each(const Receivers& list, F apply) {
    for (const Platform::Component* c : list) apply(First<S>(c));
}

// Value i for receiver i; a short list fails at the first receiver without one.
template <class S, class V, class F>
void PerIndex(const Receivers& list, const std::vector<V>& values, F apply) {
    for (size_t i = 0; i < list.size(); ++i) {
        S& setter = First<S>(list[i]);
        apply(setter, At(values, i));
    }
}

template <class S, class F>
void EachAll(const Platform::Component* receiver, F apply, bool includeInactive = false) {
    for (S* s : All<S>(receiver, includeInactive)) apply(*s);
}

}  // namespace MyProject::SetterSearch
