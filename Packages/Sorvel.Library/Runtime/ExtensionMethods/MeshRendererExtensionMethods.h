/*
 * Assigns materials to a list of mesh renderers, either one material shared by all or one per
 * renderer, picked by its index.
 */
#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PerIndexList.h"
#include "Platform/Render/MeshRenderer.h"

namespace Sorvel::MeshRendererExtensionMethods {

inline void SetMaterial(const std::vector<Platform::MeshRenderer*>& self, const std::shared_ptr<Platform::Material>& material) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetMaterial(material);
}
inline void SetMaterial(const std::vector<Platform::MeshRenderer*>& self, const std::vector<std::shared_ptr<Platform::Material>>& materials) {
    // The renderer list sets the number of steps, and a null entry in it still uses up its index,
    // so materials pair up by position.
    for (size_t i = 0; i < self.size(); ++i) EngineObjectGuard::Require(self[i]).SetMaterial(PerIndexList::At(materials, i));
}

}  // namespace Sorvel::MeshRendererExtensionMethods
