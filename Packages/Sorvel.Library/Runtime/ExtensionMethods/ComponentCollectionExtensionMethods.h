#pragma once
#include <concepts>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"

// Node operations over collections of components, in index order.
namespace Sorvel::ComponentCollectionExtensionMethods {

// Destroys every element's node and empties its slot. Elements are not tested: an empty or
// destroyed one fails after the earlier nodes were destroyed. A null array does nothing.
template <class T>
    requires std::derived_from<T, Platform::Component>
void DestroyNodeAll(std::vector<T*>* self) {
    if (!self) return;
    for (T*& c : *self) {
        Platform::Destroy(ComponentExtensionMethods::NodeOf(c));
        c = nullptr;
    }
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void DestroyNodeAll(std::vector<T*>& self) { DestroyNodeAll(&self); }

template <class T>
    requires std::derived_from<T, Platform::Component>
void SetActive(const std::vector<T*>& self, bool value) {
    for (T* c : self) ComponentExtensionMethods::SetActive(c, value);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetActive(const std::vector<T*>& self, const std::vector<bool>& values) {
    for (size_t i = 0; i < self.size(); ++i) ComponentExtensionMethods::SetActive(self[i], ComponentExtensionMethods::Detail::At(values, i));
}
// Element i's first T on its node or descendants, or nullptr.
template <class T, class C>
    requires std::derived_from<C, Platform::Component>
std::vector<T*> GetComponentInChildren(const std::vector<C*>& self, bool includeInactive = false) {
    std::vector<T*> out;
    out.reserve(self.size());
    for (C* c : self) out.push_back(ComponentExtensionMethods::NodeOf(c)->template GetComponentInChildren<T>(includeInactive));
    return out;
}

}  // namespace Sorvel::ComponentCollectionExtensionMethods
