/*
 * Evaluates a cubic segment and its derivative from Bernstein weights; at u = 0 they give P0 and 3
 * * (P1 - P0).
 */
#include "Platform/Spline/BezierKnot.h"

namespace Platform {

glm::vec3 BezierCurve::Position(float u) const {
    const float v = 1.0f - u;
    return v * v * v * P0 + 3.0f * v * v * u * P1 + 3.0f * v * u * u * P2 + u * u * u * P3;
}

glm::vec3 BezierCurve::Tangent(float u) const {
    const float v = 1.0f - u;
    return 3.0f * v * v * (P1 - P0) + 6.0f * v * u * (P2 - P1) + 3.0f * u * u * (P3 - P2);
}

}  // namespace Platform
