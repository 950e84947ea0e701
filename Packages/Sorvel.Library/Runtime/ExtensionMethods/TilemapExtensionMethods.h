#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Tilemap/Tilemap.h"

namespace Sorvel::TilemapExtensionMethods {

// Tiles in the cell range from the cell bounds' minimum to their maximum.
inline int GetTilesCount(const Platform::Tilemap* self) {
    const auto& map = EngineObjectGuard::Require(self);
    const Platform::BoundsInt bounds = map.cellBounds();
    return map.GetTilesRangeCount(bounds.min(), bounds.max());
}

// Only the tile map colour's alpha changes.
inline void SetAlpha(Platform::Tilemap* self, float alpha) {
    auto& map = EngineObjectGuard::Require(self);
    Platform::Color c = map.color();
    c.a = alpha;
    map.SetColor(c);
}

}  // namespace Sorvel::TilemapExtensionMethods
