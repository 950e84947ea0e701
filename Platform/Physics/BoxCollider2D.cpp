/*
 * Supplies a collider with one four-cornered polygon built from its size and offset, and marks the
 * shape dirty when the size changes.
 */
#include "Platform/Physics/BoxCollider2D.h"

#include <cmath>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace {
const struct Registration {
    Registration() { TypeRegistry::Register<BoxCollider2D>("BoxCollider2D", {"Collider2D"}); }
} s_registration;
}  // namespace

void BoxCollider2D::SetSize(const glm::vec2& value) {
    m_size = value;
    MarkShapeDirty();
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    // A negative size counts as positive, which keeps the corner order below counter-clockwise:
    // (2, -4) gives half extents (1, 2).
    glm::vec2 h(std::abs(m_size.x) * 0.5f, std::abs(m_size.y) * 0.5f);
    glm::vec2 c = offset();
    out.push_back({ColliderShape2D::Kind::Polygon, {c + glm::vec2(-h.x, -h.y), c + glm::vec2(h.x, -h.y), c + h, c + glm::vec2(-h.x, h.y)}, 0.0f});
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Visit("m_size", ValueOf(m_size));
}

}  // namespace Platform
