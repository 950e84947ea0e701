/*
 * Applies one mask interaction to the renderers in list order; if the guard rejects an entry, the
 * renderers before it are already changed.
 */
#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Tilemap/TilemapRenderer.h"

namespace Sorvel::TilemapRendererExtensionMethods {

inline void SetMaskInteraction(const std::vector<Platform::TilemapRenderer*>& self, Platform::SpriteMaskInteraction interaction) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetMaskInteraction(interaction);
}

}  // namespace Sorvel::TilemapRendererExtensionMethods
