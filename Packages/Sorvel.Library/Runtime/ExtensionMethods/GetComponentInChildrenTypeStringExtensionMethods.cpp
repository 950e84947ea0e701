/*
 * Walks the tree under the receiver's node depth first and asks each visited node for a component
 * by type name. The single lookup ends the walk at its first hit, while the list lookup lets it
 * run on and collects. The component overloads only swap the receiver for its node and hand over
 * to the node overloads.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentInChildrenTypeStringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"

namespace Sorvel::GetComponentInChildrenTypeStringExtensionMethods {

Platform::Component* GetComponentInChildren(Platform::Node* self, std::string_view type, bool includeInactive) {
    Platform::Component* found = nullptr;
    EngineObjectGuard::Require(self).VisitDepthFirst(includeInactive, [&](const Platform::Node& n) {
        found = n.GetComponent(type);
        // found is overwritten on each visited node, so the walk has to stop at a hit; otherwise a
        // later miss would reset it to null.
        return found != nullptr;
    });
    return found;
}

std::vector<Platform::Component*> GetComponentsInChildren(Platform::Node* self, std::string_view type, bool includeInactive) {
    std::vector<Platform::Component*> out;
    EngineObjectGuard::Require(self).VisitDepthFirst(includeInactive, [&](const Platform::Node& n) {
        if (Platform::Component* c = n.GetComponent(type)) out.push_back(c);
        return false;
    });
    return out;
}

Platform::Component* GetComponentInChildren(const Platform::Component* self, std::string_view type, bool includeInactive) {
    return GetComponentInChildren(EngineObjectGuard::Require(self).transform(), type, includeInactive);
}

std::vector<Platform::Component*> GetComponentsInChildren(const Platform::Component* self, std::string_view type, bool includeInactive) {
    return GetComponentsInChildren(EngineObjectGuard::Require(self).transform(), type, includeInactive);
}

}  // namespace Sorvel::GetComponentInChildrenTypeStringExtensionMethods
