#pragma once
#include <vector>
#include "Platform/Physics/Collider2D.h"

namespace Platform {

// One or more closed outlines, each filled on its own; concave outlines are split into convex pieces.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(m_paths.size()); }
    // Paths added by a larger count are empty; a smaller count drops the last ones.
    void SetPathCount(int count);
    const std::vector<glm::vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<glm::vec2> points);
    // Path 0.
    const std::vector<glm::vec2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<glm::vec2> points);
    int GetTotalPointCount() const;

    void GetShapes(std::vector<ColliderShape2D>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<std::vector<glm::vec2>> m_paths;
};

}  // namespace Platform
