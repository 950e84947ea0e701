/*
 * Supplies a collider with one circle built from its radius and offset, and marks the shape dirty
 * when the radius changes.
 */
#include "Platform/Physics/CircleCollider2D.h"

#include <cmath>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace {
const struct Registration {
    Registration() { TypeRegistry::Register<CircleCollider2D>("CircleCollider2D", {"Collider2D"}); }
} s_registration;
}  // namespace

void CircleCollider2D::SetRadius(float value) {
    m_radius = value;
    MarkShapeDirty();
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    // The single point is the centre; a negative radius counts by its magnitude, so -0.5 gives
    // 0.5.
    out.push_back({ColliderShape2D::Kind::Circle, {offset()}, std::abs(m_radius)});
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Visit("m_radius", ValueOf(m_radius));
}

}  // namespace Platform
