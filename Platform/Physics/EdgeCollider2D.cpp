/*
 * Supplies a collider with an open polyline and marks the shape dirty when its points are
 * replaced.
 */
#include "Platform/Physics/EdgeCollider2D.h"

#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace {
const struct Registration {
    Registration() { TypeRegistry::Register<EdgeCollider2D>("EdgeCollider2D", {"Collider2D"}); }
} s_registration;
}  // namespace

EdgeCollider2D::EdgeCollider2D() : m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    m_points = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    // A single point has no edge, so nothing is appended to out.
    if (m_points.size() < 2) return;
    // The shape takes a copy of the points; the offset is added to that copy, so repeated calls do
    // not accumulate it.
    ColliderShape2D s{ColliderShape2D::Kind::Edges, m_points, 0.0f};
    for (auto& p : s.points) p += offset();
    out.push_back(std::move(s));
}

void EdgeCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Visit("m_points", ValueOf(m_points));
}

}  // namespace Platform
