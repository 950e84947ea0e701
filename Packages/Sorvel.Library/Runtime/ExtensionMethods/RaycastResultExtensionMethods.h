/*
 * Forwards component lookups from a ray cast result to the node it hit. HitNode is the single
 * gate: the lookups pass through it, directly or by way of another overload, so the check for a
 * live node sits in one place. Lookups by type go to the node's own templates, those by type name
 * in children to the shared string helper, and the upward list search is walked here.
 */
#pragma once
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentInChildrenTypeStringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"

// Component lookups on the node a pointer ray cast hit. A result without a live node is a
// null-reference error; a lookup that matches nothing answers nullptr or an empty list.
namespace Sorvel::RaycastResultExtensionMethods {

// Require throws for a missing node, so callers can use the returned pointer without a check.
inline Platform::Node* HitNode(const Platform::RaycastResult& self) { return &EngineObjectGuard::Require(self.node.Get()); }

template <class T>
T* GetComponent(const Platform::RaycastResult& self) { return HitNode(self)->GetComponent<T>(); }
inline Platform::Component* GetComponent(const Platform::RaycastResult& self, std::string_view type) { return HitNode(self)->GetComponent(type); }
// A miss sets component to nullptr and returns false, overwriting what it held. A result without a
// node still throws rather than returning false.
template <class T>
bool TryGetComponent(const Platform::RaycastResult& self, T*& component) {
    component = GetComponent<T>(self);
    return component != nullptr;
}

template <class T>
T* GetComponentInChildren(const Platform::RaycastResult& self, bool includeInactive = false) {
    return HitNode(self)->GetComponentInChildren<T>(includeInactive);
}
inline Platform::Component* GetComponentInChildren(const Platform::RaycastResult& self, std::string_view type, bool includeInactive = false) {
    return GetComponentInChildrenTypeStringExtensionMethods::GetComponentInChildren(HitNode(self), type, includeInactive);
}
template <class T>
T* GetComponentInParent(const Platform::RaycastResult& self, bool includeInactive = false) {
    return HitNode(self)->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<T*> GetComponents(const Platform::RaycastResult& self) { return HitNode(self)->GetComponents<T>(); }
// Replaces the contents of results instead of appending, so a list can be reused between calls.
template <class T>
void GetComponents(const Platform::RaycastResult& self, std::vector<T*>& results) { results = GetComponents<T>(self); }

template <class T>
std::vector<T*> GetComponentsInChildren(const Platform::RaycastResult& self, bool includeInactive = false) {
    return HitNode(self)->GetComponentsInChildren<T>(includeInactive);
}
// includeInactive has no default here because the required results parameter follows it.
template <class T>
void GetComponentsInChildren(const Platform::RaycastResult& self, bool includeInactive, std::vector<T*>& results) {
    results = GetComponentsInChildren<T>(self, includeInactive);
}
inline std::vector<Platform::Component*> GetComponentsInChildren(const Platform::RaycastResult& self, std::string_view type, bool includeInactive = false) {
    return GetComponentInChildrenTypeStringExtensionMethods::GetComponentsInChildren(HitNode(self), type, includeInactive);
}

// Nearest first: the hit node, then its ancestors.
template <class T>
std::vector<T*> GetComponentsInParent(const Platform::RaycastResult& self, bool includeInactive = false) {
    std::vector<T*> out;
    for (Platform::Node* n = HitNode(self); n; n = n->Parent()) {
        // Skips an inactive node but keeps climbing, so active ancestors above it are still
        // searched.
        if (!includeInactive && !n->ActiveInHierarchy()) continue;
        // Components on one node keep the order GetComponents gives them.
        for (T* c : n->GetComponents<T>()) out.push_back(c);
    }
    return out;
}
template <class T>
void GetComponentsInParent(const Platform::RaycastResult& self, bool includeInactive, std::vector<T*>& results) {
    // The list is assigned after the search ends, so a throw for a missing node leaves results as
    // it was.
    results = GetComponentsInParent<T>(self, includeInactive);
}

}  // namespace Sorvel::RaycastResultExtensionMethods
