#pragma once
#include "Platform/Physics/Collider2D.h"

namespace Platform {

// A circle around the offset. Under a non-uniform scale the radius follows the larger axis.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);

    void GetShapes(std::vector<ColliderShape2D>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    float m_radius = 0.5f;
};

}  // namespace Platform
