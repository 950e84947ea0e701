#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Spline/Spline.h"

// Filling and editing splines. Spline is a value, not an engine object: there is nothing to be null.
namespace Sorvel::SplineExtensionMethods {

// Only the position changes; the handles and rotation stay. IndexOutOfRangeException for a missing knot.
inline void SetKnotPosition(Platform::Spline& self, int index, const glm::vec3& position) {
    Platform::BezierKnot knot = self.GetKnot(index);
    knot.Position = position;
    self.SetKnot(index, knot);
}

// One knot per point, in order, at (x, y, 0) with no handles and no rotation.
inline void Add(Platform::Spline& self, const std::vector<glm::vec2>& points) {
    for (const auto& p : points) self.Add(Platform::BezierKnot(glm::vec3(p.x, p.y, 0.0f)));
}
inline void Add(Platform::Spline& self, const std::vector<glm::vec3>& points) {
    for (const auto& p : points) self.Add(Platform::BezierKnot(p));
}
inline void Add(Platform::Spline& self, const std::vector<Platform::BezierKnot>& knots) {
    for (const auto& k : knots) self.Add(k);
}

}  // namespace Sorvel::SplineExtensionMethods
