#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"

class b2Body;

namespace Platform {

class Collider2D;
class PhysicsWorld;
struct PhysicsWorldImpl;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };
// Bit flags.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body of the 2D physics world for its node and the colliders on it and below it (up to the next
// Rigidbody2D). Before each step a node moved by code is pushed into the body; after it, moving
// bodies write world x, y and the z rotation back to their node. Angles are degrees.
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // False: the body and its colliders leave the simulation and all queries.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool value);

    // The mass is set directly unless useAutoMass, which takes it from the colliders' densities and areas.
    bool useAutoMass() const { return m_useAutoMass; }
    void SetUseAutoMass(bool value);
    float mass() const;
    void SetMass(float value);
    float inertia() const;
    glm::vec2 worldCenterOfMass() const;

    float drag() const { return m_drag; }
    void SetDrag(float value);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float value);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float value);
    RigidbodyConstraints2D constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool freezeRotation() const { return HasFlag(m_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool value);
    RigidbodySleepMode2D sleepMode() const { return m_sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D value);
    CollisionDetectionMode2D collisionDetectionMode() const { return m_collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D value);

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& value);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose; setting it moves body and node at once.
    glm::vec2 position() const;
    void SetPosition(const glm::vec2& value);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body there during the next step, meeting what lies on the way; it ends there exactly.
    void MovePosition(const glm::vec2& target);
    void MoveRotation(float degrees);

    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    // The colliders whose shapes are on this body now.
    int attachedColliderCount() const;
    std::vector<Collider2D*> GetAttachedColliders() const;

    // Rigidbodies cannot be switched off; deactivating the node removes the body.
    bool CanDisable() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    // The body, made now when the world has not made it yet; nullptr outside a world.
    b2Body* Body() const;
    void ApplyMass();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    bool m_simulated = true;
    bool m_useAutoMass = false;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    RigidbodySleepMode2D m_sleepMode = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D m_collisionDetection = CollisionDetectionMode2D::Discrete;
    // Kept while there is no body.
    glm::vec2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;

    // World state, kept by the physics world.
    PhysicsWorld* m_world = nullptr;
    b2Body* m_body = nullptr;
    bool m_massDirty = true;
    glm::vec2 m_syncedPosition{0.0f};  // the node pose last read or written
    float m_syncedAngle = 0.0f;        // radians
    bool m_hasMovePosition = false, m_hasMoveRotation = false;
    glm::vec2 m_movePosition{0.0f};
    float m_moveRotation = 0.0f;  // radians
    glm::vec2 m_velocityBeforeMove{0.0f};
    float m_angularVelocityBeforeMove = 0.0f;
    glm::vec2 m_preStepVelocity{0.0f};
    glm::vec2 m_preStepPosition{0.0f};
};

}  // namespace Platform
