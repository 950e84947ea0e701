/*
 * Turns a sprite into quads with positions and texture coordinates. Simple mode gives one quad
 * straight from the sprite; the other modes cut each axis into segments on its own with Axis, and
 * Build then crosses the two lists. Both lists run from the low edge to the high one, with the
 * pivot applied at the end.
 */
#include "Platform/Render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace Platform::SpriteGeometry {

namespace {

struct Segment {
    float p0, p1;  // local units from the low edge
    float u0, u1;  // texture coordinate
};

// The pieces of one axis. Pixel arguments are in texture pixels; start is the rect's first pixel.
void Axis(float size, float ppu, float start, float length, float borderLo, float borderHi, float textureSize, bool tiled,
          int maxTiles, std::vector<Segment>& out) {
    out.clear();
    // Pixel offsets count from the rect's edge: start 64 and offset 8 in a 256 pixel texture give
    // 72 / 256 = 0.28125.
    auto uv = [&](float px) { return (start + px) / textureSize; };
    float lo = borderLo / ppu, hi = borderHi / ppu;
    if (lo + hi > size && lo + hi > 0) {
        // Borders of 0.4 and 0.6 in a size of 0.5 give k = 0.5, so they become 0.2 and 0.3 and
        // leave no centre. Their texture ranges stay whole, so the border art is squeezed, not
        // cropped.
        float k = size / (lo + hi);
        lo *= k;
        hi *= k;
    }
    float centre = std::max(0.0f, size - lo - hi);
    if (lo > 0) out.push_back({0, lo, uv(0), uv(borderLo)});
    float c0 = uv(borderLo), c1 = uv(length - borderHi);
    float tile = (length - borderLo - borderHi) / ppu;
    if (centre > 0 && tile <= 0) out.push_back({lo, lo + centre, c0, c0});  // no centre texels: the seam stretches
    if (centre > 0 && tile > 0) {
        if (!tiled) {
            out.push_back({lo, lo + centre, c0, c1});
        } else {
            // The small bias keeps rounding from adding a sliver: a ratio of 2.00005 still gives 2
            // tiles, while 2.5 gives 3.
            int count = static_cast<int>(std::ceil(centre / tile - 1e-4f));
            if (count > maxTiles) {
                count = maxTiles;
                // With a limit of 128, a centre of 200 and tiles of 1 give 128 tiles of 1.5625,
                // which still fill the centre.
                tile = centre / static_cast<float>(count);
            }
            for (int k = 0; k < count; ++k) {
                float p0 = lo + static_cast<float>(k) * tile;
                float p1 = std::min(p0 + tile, lo + centre);
                // The last tile may be cut: for a centre of 2.5 and tiles of 1 it is 0.5 long, so
                // f = 0.5 and it shows the first half of the centre texels.
                float f = (p1 - p0) / tile;
                out.push_back({p0, p1, c0, c0 + (c1 - c0) * f});
            }
        }
    }
    if (hi > 0) out.push_back({lo + centre, lo + centre + hi, uv(length - borderHi), uv(length)});
}

}  // namespace

void Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, std::vector<SpriteQuad>& out) {
    out.clear();
    const Rect& r = sprite.rect();
    const glm::vec2 pivot = sprite.pivot();
    if (mode == SpriteDrawMode::Simple) {
        glm::vec2 s = sprite.size();
        out.push_back({-pivot * s, (1.0f - pivot) * s, sprite.uvMin(), sprite.uvMax()});
        return;
    }
    // A negative size draws the same as its positive counterpart, without flipping.
    size = glm::abs(size);
    if (size.x <= 0 || size.y <= 0) return;
    const glm::vec4 border = sprite.border();  // left, bottom, right, top
    const float ppu = sprite.pixelsPerUnit();
    const auto tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    const bool tiled = mode == SpriteDrawMode::Tiled;
    // Split the quad budget between the axes by their share of tiles.
    int maxPerAxis = static_cast<int>(std::sqrt(static_cast<float>(kMaxTiledQuads)));
    // Kept per thread so their storage is reused between calls; Axis clears them before filling.
    thread_local std::vector<Segment> xs, ys;
    Axis(size.x, ppu, r.x, r.width, border.x, border.z, tw, tiled, maxPerAxis, xs);
    Axis(size.y, ppu, r.y, r.height, border.y, border.w, th, tiled, maxPerAxis, ys);
    const glm::vec2 origin = -pivot * size;
    out.reserve(xs.size() * ys.size());
    // Four non-zero borders and a stretched centre give 3 x 3 = 9 quads. An axis without borders
    // adds just its centre segments.
    for (const Segment& y : ys)
        for (const Segment& x : xs)
            out.push_back({origin + glm::vec2(x.p0, y.p0), origin + glm::vec2(x.p1, y.p1), {x.u0, y.u0}, {x.u1, y.u1}});
}

}  // namespace Platform::SpriteGeometry
