/*
 * Derives a template path for a task row and places points by a pattern row's scale, rotation and
 * offset.
 */
#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"

#include <cmath>
#include <numbers>

namespace MyProject {

void TraceLineTaskMaster::Import() { a1 = std::string(TEMPLATE_FOLDER) + e; }

// Scales x and y by f, then rotates by e degrees, then adds c and d; z passes through. With f 2, e
// 90, c 10 and d 0, point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
glm::vec3 TraceLine3PatternMaster::TransformPoint(glm::vec3 point) const {
    const float radians = e * std::numbers::pi_v<float> / 180.0f;
    const float c0 = std::cos(radians);
    const float s0 = std::sin(radians);
    const glm::vec3 scaled(point.x * f, point.y * f, point.z);
    return {c0 * scaled.x - s0 * scaled.y + c, s0 * scaled.x + c0 * scaled.y + d, scaled.z};
}

}  // namespace MyProject
