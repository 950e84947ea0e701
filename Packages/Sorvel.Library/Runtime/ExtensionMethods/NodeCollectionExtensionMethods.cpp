#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeCollectionExtensionMethods.h"

namespace Sorvel::NodeCollectionExtensionMethods {

void DestroyAll(std::vector<Platform::Node*>* self) {
    if (!self) return;
    for (Platform::Node*& n : *self) {
        Platform::Destroy(n);
        n = nullptr;
    }
}

void DestroyImmediateAll(std::vector<Platform::Node*>* self) {
    if (!self) return;
    for (Platform::Node*& n : *self) {
        Platform::DestroyImmediate(n);
        n = nullptr;
    }
}

void DestroyAllAndClear(std::vector<Platform::Node*>* self) {
    if (!self) return;
    DestroyAll(self);
    self->clear();
}

void DestroyImmediateAllAndClear(std::vector<Platform::Node*>* self) {
    if (!self) return;
    DestroyImmediateAll(self);
    self->clear();
}

void SetActiveAll(const std::vector<Platform::Node*>& self, bool value) {
    for (Platform::Node* n : self) EngineObjectGuard::Require(n).SetActive(value);
}

}  // namespace Sorvel::NodeCollectionExtensionMethods
