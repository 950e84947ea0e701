#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Render/PolygonTriangulation.h"

namespace Platform {

// Splits a simple polygon (either winding; a repeated closing point is allowed) into convex pieces
// of at most maxVertices points each, every piece counter-clockwise. The physics engine only takes
// small convex polygons, so concave outlines go through here. Degenerate paths give no pieces.
std::vector<std::vector<glm::vec2>> DecomposeConvex(const std::vector<glm::vec2>& path, int maxVertices = 8);

}  // namespace Platform
