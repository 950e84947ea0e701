#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Node.h"

// Destroy, activate and look up components over arrays and lists of nodes, in index order.
namespace Sorvel::NodeCollectionExtensionMethods {

// Every slot is destroyed (empty ones are ignored by the engine) and emptied; a null array does nothing.
void DestroyAll(std::vector<Platform::Node*>* self);
void DestroyImmediateAll(std::vector<Platform::Node*>* self);
inline void DestroyAll(std::vector<Platform::Node*>& self) { DestroyAll(&self); }
inline void DestroyImmediateAll(std::vector<Platform::Node*>& self) { DestroyImmediateAll(&self); }
// The growable-list forms also empty the list afterwards.
void DestroyAllAndClear(std::vector<Platform::Node*>* self);
void DestroyImmediateAllAndClear(std::vector<Platform::Node*>* self);

void SetActiveAll(const std::vector<Platform::Node*>& self, bool value);

template <class T>
std::vector<T*> GetComponent(const std::vector<Platform::Node*>& self) {
    std::vector<T*> out;
    out.reserve(self.size());
    for (Platform::Node* n : self) out.push_back(EngineObjectGuard::Require(n).GetComponent<T>());
    return out;
}
template <class T>
std::vector<T*> GetComponentInChildren(const std::vector<Platform::Node*>& self, bool includeInactive = false) {
    std::vector<T*> out;
    out.reserve(self.size());
    for (Platform::Node* n : self) out.push_back(EngineObjectGuard::Require(n).GetComponentInChildren<T>(includeInactive));
    return out;
}

}  // namespace Sorvel::NodeCollectionExtensionMethods
