#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform {
class Sprite;
class SplineContainer;
}  // namespace Platform

// A picture's outline as a closed spline: the corners of the sprite's first physics shape laid as
// knots without tangents. The outline mazes draw it in their cells; the outline tracing works place,
// turn and start it first and trace it.
namespace MyProject::OutlineSpline {

// Fewer corners than this make no outline a child could tell from another.
inline constexpr int MIN_OUTLINE_POINTS = 3;

// The corners of the sprite's first outline, in the sprite's units around its pivot;
// InvalidOperationException naming the picture when it has none of MIN_OUTLINE_POINTS corners.
std::vector<glm::vec2> Corners(const Platform::Sprite& sprite);

// The container's first spline replaced by the points in order, closed.
void SetKnots(Platform::SplineContainer& container, const std::vector<glm::vec3>& points);

// The container's first spline replaced by the sprite's outline as it is.
void SetOutline(Platform::SplineContainer& container, const Platform::Sprite& sprite);

}  // namespace MyProject::OutlineSpline
