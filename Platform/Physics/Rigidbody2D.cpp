/*
 * Keeps the settings of a 2D body and mirrors them onto a Box2D body once there is one. Enabling
 * registers with the physics world; until a body exists, setters only store their values and
 * getters such as velocity read them back. Calls that need a live body go through Body(), which
 * has the world sync first if it must. Mass needs the most care, because Box2D recomputes it on
 * some changes and ApplyMass has to put the chosen value back. Angles are degrees in the public
 * methods and radians in Box2D.
 */
#include "Platform/Physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/PhysicsWorldImpl.h"

namespace Platform {

PLATFORM_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)
PLATFORM_ENUM_NAMES(RigidbodySleepMode2D, NeverSleep, StartAwake, StartAsleep)
PLATFORM_ENUM_NAMES(CollisionDetectionMode2D, Discrete, Continuous)

PLATFORM_REGISTER_COMPONENT(Rigidbody2D, Rigidbody2D);

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Floor for a mass set by hand, so that a dynamic body never gets zero or negative mass.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world holds raw pointers to its bodies, so it must drop this one before the memory goes.
    if (m_world) m_world->Forget(this);
}

void Rigidbody2D::OnEnable() {
    m_world = &Engine::Current().GetSystem<PhysicsWorld>();
    m_world->Register(this);
}

void Rigidbody2D::OnDisable() {
    if (m_world) m_world->Unregister(this);
}

b2Body* Rigidbody2D::Body() const {
    if (!m_world) return nullptr;
    // Syncing can build bodies for the whole world, so the first call after enabling may cost more
    // than later ones. The result can still be null, and callers check for it.
    if (!m_body && IsActiveAndEnabled()) m_world->SyncTransforms();
    return m_body;
}

void Rigidbody2D::ApplyMass() {
    m_massDirty = false;
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    // Recomputes mass, centre and inertia from the fixtures, which is the whole job for auto mass
    // and the starting point for a set mass.
    m_body->ResetMassData();
    if (m_useAutoMass) return;
    // The shapes keep their share of the inertia; only the total mass is set.
    b2MassData md;
    m_body->GetMassData(&md);
    float target = std::max(m_mass, kMinMass);
    // Inertia scales with mass for a fixed shape: if the shapes give mass 2 and inertia 3, a
    // target of 4 gives inertia 6. The test avoids dividing by zero.
    if (md.mass > 0) md.I *= target / md.mass;
    md.mass = target;
    m_body->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (m_bodyType == type) return;
    m_bodyType = type;
    if (m_body) {
        // SetType makes Box2D recompute the mass from the fixtures, so a mass set by hand must be
        // applied again.
        m_body->SetType(ToB2(type));
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool value) {
    m_simulated = value;
    if (m_body) m_body->SetEnabled(value);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    m_useAutoMass = value;
    ApplyMass();
}

float Rigidbody2D::mass() const {
    // Auto mass is known only to a live dynamic body; otherwise the stored mass is returned.
    if (m_useAutoMass && m_body && m_body->GetType() == b2_dynamicBody) return m_body->GetMass();
    return std::max(m_mass, kMinMass);
}

void Rigidbody2D::SetMass(float value) {
    m_mass = std::max(value, kMinMass);
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    b2Body* b = Body();
    return b ? b->GetInertia() : 0.0f;
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    b2Body* b = Body();
    return b ? ToGlm(b->GetWorldCenter()) : position();
}

void Rigidbody2D::SetDrag(float value) {
    m_drag = std::max(value, 0.0f);
    if (m_body) m_body->SetLinearDamping(m_drag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    m_angularDrag = std::max(value, 0.0f);
    if (m_body) m_body->SetAngularDamping(m_angularDrag);
}

void Rigidbody2D::SetGravityScale(float value) {
    m_gravityScale = value;
    if (m_body) {
        m_body->SetGravityScale(value);
        // A sleeping body is not integrated, so without waking it the new gravity would go
        // unnoticed.
        m_body->SetAwake(true);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    m_constraints = value;
    if (m_body) {
        // Changing the flag resets the engine's mass data.
        m_body->SetFixedRotation(freezeRotation());
        ApplyMass();
    }
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    // Clears the rotation bit and keeps the position bits: FreezeAll (7) with false leaves 3,
    // which is FreezePosition.
    int bits = static_cast<int>(m_constraints) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (value) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D value) {
    m_sleepMode = value;
    // Only NeverSleep matters to a live body here; the two start modes both allow sleep.
    if (m_body) m_body->SetSleepingAllowed(value != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D value) {
    m_collisionDetection = value;
    if (m_body) m_body->SetBullet(value == CollisionDetectionMode2D::Continuous);
}

// The simulation changes the live velocity, so the stored one counts only while there is no body.
glm::vec2 Rigidbody2D::velocity() const { return m_body ? ToGlm(m_body->GetLinearVelocity()) : m_velocity; }

void Rigidbody2D::SetVelocity(const glm::vec2& value) {
    m_velocity = value;
    if (m_body) m_body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const { return m_body ? m_body->GetAngularVelocity() / kDegToRad : m_angularVelocity; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

glm::vec2 Rigidbody2D::position() const {
    if (m_body) return ToGlm(m_body->GetPosition());
    glm::vec3 p = GetNode()->Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(const glm::vec2& value) {
    Node* n = GetNode();
    // The node goes first and keeps its own z, which the 2D world does not track.
    n->SetPosition(glm::vec3(value, n->Position().z));
    if (b2Body* b = Body()) {
        b->SetTransform(ToB2(value), b->GetAngle());
        // SetTransform does not wake a body, and a sleeping one would hang at its new place
        // without falling.
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
        // Read back from the node instead of reusing value, so the recorded pose is exactly what
        // the node reports.
        glm::vec3 now = n->Position();
        m_syncedPosition = {now.x, now.y};
    }
}

float Rigidbody2D::rotation() const {
    if (m_body) return m_body->GetAngle() / kDegToRad;
    return NodeAngle(*GetNode()) / kDegToRad;
}

void Rigidbody2D::SetRotation(float degrees) {
    Node* n = GetNode();
    // Turns by the difference about the world z axis, so any tilt about x or y survives: from 30
    // to 90 degrees it applies 60.
    float turn = degrees * kDegToRad - NodeAngle(*n);
    n->SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * n->Rotation());
    if (b2Body* b = Body()) {
        b->SetTransform(b->GetPosition(), degrees * kDegToRad);
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
        m_syncedAngle = NodeAngle(*n);
    }
}

void Rigidbody2D::MovePosition(const glm::vec2& target) {
    // Only records the target; the body does not move yet, and a second call before the step
    // replaces the first.
    m_hasMovePosition = true;
    m_movePosition = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    m_hasMoveRotation = true;
    m_moveRotation = degrees * kDegToRad;
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    b2Body* b = Body();
    // With no body the force is dropped, not kept for later.
    if (!b) return;
    // An impulse changes the velocity at once, while a force acts over the next step. The true
    // argument wakes a sleeping body.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) return;
    // A push off the centre of mass also spins the body.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = Body();
    // No body counts as not sleeping, so IsAwake then returns true.
    return b && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
    // Putting a Box2D body to sleep also clears its velocities and pending forces.
    if (b2Body* b = Body()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Body()) b->SetAwake(true);
}

int Rigidbody2D::attachedColliderCount() const { return static_cast<int>(GetAttachedColliders().size()); }

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    std::vector<Collider2D*> out;
    if (!m_world || !m_body) return out;
    // Brings the colliders' attachments up to date before they are compared. The scan covers all
    // registered colliders, and attachedColliderCount pays for it too.
    m_world->SyncTransforms();
    for (Collider2D* c : m_world->Impl().colliders)
        if (c->m_attached == this) out.push_back(c);
    return out;
}

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    // Only settings are visited; velocity and pose are not.
    v.Visit("m_bodyType", ValueOf(m_bodyType));
    v.Visit("m_simulated", ValueOf(m_simulated));
    v.Visit("m_useAutoMass", ValueOf(m_useAutoMass));
    v.Visit("m_mass", ValueOf(m_mass));
    v.Visit("m_drag", ValueOf(m_drag));
    v.Visit("m_angularDrag", ValueOf(m_angularDrag));
    v.Visit("m_gravityScale", ValueOf(m_gravityScale));
    v.Visit("m_constraints", ValueOf(m_constraints));
    v.Visit("m_sleepMode", ValueOf(m_sleepMode));
    v.Visit("m_collisionDetection", ValueOf(m_collisionDetection));
}

}  // namespace Platform
