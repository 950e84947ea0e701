#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Render/Color32.h"
#include "Platform/Render/DrawList.h"

namespace Platform::LineGeometry {

// Triangles of a polyline of world points, widened across in the XY plane (the 2D view plane): joins
// are mitred, the miter held to twice the half width; a loop joins the last point to the first;
// capVertices > 0 rounds the two ends with that many extra vertices each, and the joins that turn
// more than a right angle. u runs 0..1 along the
// line's length, v 0..1 across. widths and colors hold one value per point.
void Build(std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color32> colors, bool loop,
           int capVertices, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

}  // namespace Platform::LineGeometry
