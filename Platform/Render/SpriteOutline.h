#pragma once
#include <cstdint>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/RectTransform.h"

namespace Platform {

struct Image;

namespace SpriteOutline {

// The outer outlines of the opaque part of rect (pixels whose alpha is at least alphaCutoff), largest
// first: closed counter-clockwise polygons in sprite units around the pivot (pivotPixels from the rect's
// corner), cut down to the corners that matter, so no dropped point lies further than tolerance pixels
// from its polygon. Holes are left out; specks under two pixels are dropped. Diagonal neighbours count
// as one shape.
std::vector<std::vector<glm::vec2>> Trace(const Image& image, const Rect& rect, glm::vec2 pivotPixels, float pixelsPerUnit,
                                          uint8_t alphaCutoff = 128, float tolerance = 1.0f);

}  // namespace SpriteOutline
}  // namespace Platform
