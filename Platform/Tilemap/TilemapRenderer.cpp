/*
 * Turns the tiles of the Tilemap on the same node into textured quads, and reports the world box
 * around their cells. Both jobs look the map up afresh on each call, work in the map's local space
 * and go to world space through the node's matrix. No tile data is kept here, so edits to the map
 * show at the next call.
 */
#include "Platform/Tilemap/TilemapRenderer.h"

#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Color32.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tilemap/Tilemap.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(TilemapRenderer, TilemapRenderer);

Tilemap* TilemapRenderer::Map() const { return transform() ? transform()->GetComponent<Tilemap>() : nullptr; }

Bounds TilemapRenderer::bounds() const {
    Tilemap* map = Map();
    if (!map || map->GetUsedTilesCount() == 0) return {transform()->Position(), glm::vec3(0.0f)};
    const BoundsInt cells = map->cellBounds();
    const glm::vec3 lo = map->CellToLocal(cells.min());
    // max() is one past the last cell, so its lower corner is the box's outer edge: cells 0 to 2
    // at size 1 give 3.
    const glm::vec3 hi = map->CellToLocal(cells.max());
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    Bounds b{glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f)};
    // Rotation can make any corner the extreme one, so all eight count. Corner 0 seeded the box;
    // bits of i pick hi per axis, so i = 5 is hi.x, lo.y, hi.z.
    for (int i = 1; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        b.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return b;
}

void TilemapRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    Tilemap* map = Map();
    if (!map) return;
    const DrawItem base = BaseItem(camera);
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    const Color tint = map->color();
    map->ForEachTile([&](const glm::ivec3& cell, const Tile& tile, const Color& cellColor) {
        const Sprite* sprite = tile.sprite().get();
        if (!sprite) return;
        DrawItem item = base;
        item.texture = sprite->texture();
        const glm::vec3 at = map->GetCellCenterLocal(cell);
        const glm::vec2 size = sprite->size();
        // The pivot is a fraction of the sprite's size: at (3.5, 0.5), size (2, 1) and pivot (0.5,
        // 0.5) span (2.5, 0) to (4.5, 1).
        const glm::vec2 lo = glm::vec2(at) - sprite->pivot() * size;
        const glm::vec2 hi = lo + size;
        auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, at.z, 1.0f)); };
        // Corners and uvs must keep the same order, or the image is twisted on the quad.
        const glm::vec3 corners[4] = {world(lo.x, lo.y), world(lo.x, hi.y), world(hi.x, hi.y), world(hi.x, lo.y)};
        const glm::vec2 uvLo = sprite->uvMin(), uvHi = sprite->uvMax();
        const glm::vec2 uvs[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
        list.AddQuad(item, corners, uvs, Color32::FromColor(tint * cellColor));
    });
}

}  // namespace Platform
