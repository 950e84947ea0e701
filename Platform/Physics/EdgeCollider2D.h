#pragma once
#include <vector>
#include "Platform/Physics/Collider2D.h"

namespace Platform {

// An open polyline; both of its sides collide. It has no inside, so point tests never hit it.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<glm::vec2>& points() const { return m_points; }
    // Needs two points or more; fewer leave the collider without shapes.
    void SetPoints(std::vector<glm::vec2> points);
    int pointCount() const { return static_cast<int>(m_points.size()); }
    int edgeCount() const { return m_points.size() < 2 ? 0 : static_cast<int>(m_points.size()) - 1; }

    void GetShapes(std::vector<ColliderShape2D>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<glm::vec2> m_points;
};

}  // namespace Platform
