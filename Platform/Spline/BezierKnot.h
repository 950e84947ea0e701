#pragma once
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {

// One control point of a spline: its position and the two handles, which are relative to the knot and
// turned by its rotation.
struct BezierKnot {
    glm::vec3 Position{0.0f};
    glm::vec3 TangentIn{0.0f};
    glm::vec3 TangentOut{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    BezierKnot() = default;
    explicit BezierKnot(const glm::vec3& position, const glm::vec3& tangentIn = glm::vec3(0.0f),
                        const glm::vec3& tangentOut = glm::vec3(0.0f), const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        : Position(position), TangentIn(tangentIn), TangentOut(tangentOut), Rotation(rotation) {}

    friend bool operator==(const BezierKnot&, const BezierKnot&) = default;

    PLATFORM_RECORD(BezierKnot, Position, TangentIn, TangentOut, Rotation)
};

// A cubic segment between two knots: P0 and P3 are the ends, P1 and P2 the handles in the same space.
struct BezierCurve {
    glm::vec3 P0{0.0f}, P1{0.0f}, P2{0.0f}, P3{0.0f};

    // u is the curve's own parameter in 0..1 (not proportional to length).
    glm::vec3 Position(float u) const;
    // First derivative with respect to u.
    glm::vec3 Tangent(float u) const;
};

}  // namespace Platform
