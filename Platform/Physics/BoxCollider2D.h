#pragma once
#include "Platform/Physics/Collider2D.h"

namespace Platform {

// An axis-aligned box in the node's local space, centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    glm::vec2 size() const { return m_size; }
    void SetSize(const glm::vec2& value);

    void GetShapes(std::vector<ColliderShape2D>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    glm::vec2 m_size{1.0f, 1.0f};
};

}  // namespace Platform
