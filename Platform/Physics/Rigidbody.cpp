/*
 * Moves a node under gravity and drag with no physics engine behind it. Setters and impulses
 * change the stored state, and FixedUpdate turns it into a new world position once per fixed step.
 */
#include "Platform/Physics/Rigidbody.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Rigidbody, Rigidbody);

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(mass > 0.0f)) throw ArgumentOutOfRangeException("Rigidbody mass " + std::to_string(mass) + ": above 0");
    m_mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f)) throw ArgumentOutOfRangeException("Rigidbody drag " + std::to_string(drag) + ": 0 or more");
    m_drag = drag;
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
    if (!m_isKinematic) m_velocity += impulse / m_mass;
}

void Rigidbody::FixedUpdate() {
    if (m_isKinematic) return;
    const float h = Time::fixedDeltaTime();
    // Velocity first, then position: the semi-implicit step the 2D bodies take too.
    if (m_useGravity) m_velocity += kGravity * h;
    // For drag of 0 or more the divisor is at least 1, so drag slows but cannot reverse: drag 1
    // and a 0.02 step take 10 to about 9.8.
    m_velocity /= 1.0f + m_drag * h;
    Node* node = GetNode();
    node->SetPosition(node->Position() + m_velocity * h);
}

void Rigidbody::VisitFields(FieldVisitor& v) {
    v.Visit("m_mass", ValueOf(m_mass));
    v.Visit("m_drag", ValueOf(m_drag));
    v.Visit("m_useGravity", ValueOf(m_useGravity));
    v.Visit("m_isKinematic", ValueOf(m_isKinematic));
}

}  // namespace Platform
