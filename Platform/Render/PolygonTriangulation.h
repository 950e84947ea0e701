#pragma once
#include <array>
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {

// Twice the signed area of a closed path; positive when it winds counter-clockwise.
float SignedArea2(const std::vector<glm::vec2>& path);

// A turn from a through b to c counts as straight when the sine of its angle is below 1e-5.
bool IsStraightCorner(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);

// Drops repeated points, the closing repeat and straight (or folded-back) corners; fewer than three
// points left gives an empty path. Ear clipping needs no zero-area corners.
std::vector<glm::vec2> SimplifyPolygon(const std::vector<glm::vec2>& path);

// Ear clipping of a simplified counter-clockwise polygon: index triples into points, each
// counter-clockwise. A self-touching or self-crossing path still ends, with a best-effort cover.
std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<glm::vec2>& points);

}  // namespace Platform
