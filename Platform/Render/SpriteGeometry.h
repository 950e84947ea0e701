#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Render/RenderEnums.h"

namespace Platform {

class Sprite;

// One rectangle of a sprite drawing in the sprite's local units (pivot at the origin), with its
// texture coordinates.
struct SpriteQuad {
    glm::vec2 lo, hi;
    glm::vec2 uvLo, uvHi;
};

namespace SpriteGeometry {

// Most quads a tiled drawing makes; past it the tiles grow so the count stays within.
inline constexpr int kMaxTiledQuads = 16384;

// The quads that draw the sprite in this mode: Simple at the sprite's size; Sliced and Tiled at `size`,
// corners unstretched (borders shrink together when size is smaller than both), edges and centre
// stretched (Sliced) or repeated from the start and cut at the far end (Tiled).
void Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, std::vector<SpriteQuad>& out);

}  // namespace SpriteGeometry

}  // namespace Platform
