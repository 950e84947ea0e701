#pragma once
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"

namespace Platform {

// A 3D body that moves its node: each fixed step its velocity takes gravity (when used) and its drag,
// then carries the node's world position. A kinematic body is moved only by code. Colliders do not
// stop it: nothing here collides.
class Rigidbody final : public Component {
public:
    // Metres per second squared, down the world y axis.
    static constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

    glm::vec3 velocity() const { return m_velocity; }
    void SetVelocity(glm::vec3 velocity) { m_velocity = velocity; }
    float mass() const { return m_mass; }
    // Above 0 (ArgumentOutOfRangeException otherwise).
    void SetMass(float mass);
    float drag() const { return m_drag; }
    // At least 0 (ArgumentOutOfRangeException otherwise): the velocity is divided by 1 + drag * step.
    void SetDrag(float drag);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool on) { m_useGravity = on; }
    bool isKinematic() const { return m_isKinematic; }
    void SetKinematic(bool on) { m_isKinematic = on; }

    // A change of velocity of impulse / mass at once; a kinematic body ignores it.
    void AddImpulse(glm::vec3 impulse);

    void FixedUpdate() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    glm::vec3 m_velocity{0.0f};
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
};

}  // namespace Platform
