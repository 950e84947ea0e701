#pragma once
#include <vector>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Spline/Spline.h"

namespace Platform {

// Holds one or more splines in its node's local space and answers in world space through the node's
// transform. There is always at least one spline; spline() is the first.
class SplineContainer final : public Component {
public:
    SplineContainer();

    Spline& spline();
    const Spline& spline() const;
    void SetSpline(Spline spline) { this->spline() = std::move(spline); }
    std::vector<Spline>& Splines() { return m_Splines; }
    const std::vector<Spline>& Splines() const { return m_Splines; }
    // ArgumentOutOfRangeException outside 0..Splines().size()-1.
    Spline& GetSpline(int index);
    Spline& AddSpline(Spline spline = {});
    // The last spline stays: removing it leaves an empty one.
    void RemoveSplineAt(int index);

    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 LocalToWorld(const glm::vec3& local) const;
    glm::vec3 WorldToLocal(const glm::vec3& world) const;

    // World space, t normalised along the spline's world length.
    glm::vec3 EvaluatePosition(float t) const { return EvaluatePosition(0, t); }
    glm::vec3 EvaluatePosition(int splineIndex, float t) const;
    glm::vec3 EvaluateTangent(float t) const { return EvaluateTangent(0, t); }
    glm::vec3 EvaluateTangent(int splineIndex, float t) const;
    // World length of one spline, and of all of them together.
    float CalculateLength(int splineIndex) const;
    float CalculateLength() const;
    // Nearest point in world space over every spline.
    SplineNearest GetNearestPoint(const glm::vec3& world, int* splineIndex = nullptr) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    // The world copy of one spline, kept while the spline and the transform stay the same.
    const Spline& World(int splineIndex) const;
    void EnsureOne();
    struct WorldCopy {
        bool valid = false;
        glm::mat4 matrix{1.0f};
        Spline source;
        Spline world;
    };

    std::vector<Spline> m_Splines;
    mutable std::vector<WorldCopy> m_world;
};

}  // namespace Platform
