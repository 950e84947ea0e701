#pragma once
#include "Platform/Render/Renderer.h"

namespace Platform {

class Tilemap;

// Draws the tiles of the Tilemap on its node: each tile's sprite at its cell's anchor, at the sprite's
// own size, tinted by the tile map's colour times the cell's colour.
class TilemapRenderer final : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

private:
    Tilemap* Map() const;
};

}  // namespace Platform
