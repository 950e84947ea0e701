#pragma once
#include <concepts>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::CacheableBehaviourExtensionMethods {

// Element i's local x = local x of components[i]. A shorter components list fails with
// IndexOutOfRangeException at the first missing index, after the earlier elements have moved.
template <class S, class C>
    requires std::derived_from<S, CacheableBehaviour> && std::derived_from<C, Platform::Component>
void SetLocalPositionX(const std::vector<S*>& self, const std::vector<C*>& components) {
    for (size_t i = 0; i < self.size(); ++i) {
        if (i >= components.size()) throw Platform::IndexOutOfRangeException();
        if (!self[i]) throw Platform::NullReferenceException();
        self[i]->SetLocalPositionX(components[i]);
    }
}

// Local scale x and y = scale for every element, z kept.
template <class S>
    requires std::derived_from<S, CacheableBehaviour>
void SetLocalScale(const std::vector<S*>& self, float scale) {
    for (S* s : self) {
        if (!s) throw Platform::NullReferenceException();
        s->SetLocalScale(scale);
    }
}

}  // namespace Sorvel::CacheableBehaviourExtensionMethods
