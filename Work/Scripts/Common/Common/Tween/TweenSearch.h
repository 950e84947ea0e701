#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

// How the widget operations find their widget under any component: the first one on the node or
// below it, depth first, or every one. The answer feedback and the checkmark look at inactive nodes
// too (a hidden checkmark is inactive); the one-shot tweens, labels and correct players do not.
namespace MyProject::TweenSearch {

// A target without the widget is a broken template, not a case to skip.
template <class T>
T* First(const Platform::Component* target, bool includeInactive) {
    if (Platform::IsNull(target)) throw Platform::NullReferenceException();
    T* found = target->GetNode()->GetComponentInChildren<T>(includeInactive);
    if (!found) throw Platform::NullReferenceException("no widget under " + target->GetNode()->Name());
    return found;
}

template <class T>
std::vector<T*> All(const Platform::Component* target, bool includeInactive) {
    if (Platform::IsNull(target)) throw Platform::NullReferenceException();
    return target->GetNode()->GetComponentsInChildren<T>(includeInactive);
}

// Calls f on every element of a widget list; a missing element is a caller fault, not one to skip.
template <class T, class F>
void Each(const std::vector<T*>& list, F f) {
    for (T* item : list) {
        if (!item) throw Platform::NullReferenceException();
        f(item);
    }
}

}  // namespace MyProject::TweenSearch
