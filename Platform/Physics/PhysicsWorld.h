#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/RaycastHit2D.h"
#include "Platform/Physics/SimulationMode2D.h"

namespace Platform {

class Collider2D;
class Rigidbody2D;
struct ColliderDistance2D;
struct PhysicsWorldImpl;

// The 2D physics world of an engine (get it with GetSystem<PhysicsWorld>()). Bodies and colliders
// join it while active; it brings them up to date with their nodes before every step and query,
// steps, writes moving bodies back and then reports contacts. Lengths are world units.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhase(FramePhase phase) override;

    glm::vec2 gravity() const;
    void SetGravity(const glm::vec2& value);
    SimulationMode2D simulationMode() const { return m_mode; }
    void SetSimulationMode(SimulationMode2D mode) { m_mode = mode; }
    int velocityIterations() const { return m_velocityIterations; }
    int positionIterations() const { return m_positionIterations; }
    void SetIterations(int velocity, int position);
    // Whether queries given only a layer mask report trigger colliders.
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { m_queriesHitTriggers = value; }
    // Whether a ray that starts inside a collider reports it (at distance 0).
    bool queriesStartInColliders() const { return m_queriesStartInColliders; }
    void SetQueriesStartInColliders(bool value) { m_queriesStartInColliders = value; }

    // Steps the world by dt seconds and reports contacts; false (nothing done) for dt <= 0 or when
    // called from inside a step or a report.
    bool Simulate(float dt);
    // Brings bodies and shapes up to date with their nodes now.
    void SyncTransforms();
    // Steps run so far.
    int StepCount() const { return m_stepCount; }

    // Pair and layer filters; both also apply to triggers.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);

    // Queries; each brings the world up to date first. Results nearest first (rays) or nearest to
    // the camera, lowest z, first (overlaps); ties in the order colliders were made.
    int Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance, const ContactFilter2D& filter,
                std::vector<RaycastHit2D>& results);
    int OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
    int OverlapCircle(const glm::vec2& center, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
    int OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees, const ContactFilter2D& filter,
                   std::vector<Collider2D*>& results);
    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
    ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const;

    // Counts of live physics objects (a check that nothing leaks).
    int BodyCount() const;
    int ShapeCount() const;

    // Internal: components joining and leaving.
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider, bool report);
    void Forget(Collider2D* collider);
    void Forget(Rigidbody2D* body);
    PhysicsWorldImpl& Impl() { return *m_impl; }

private:
    std::unique_ptr<PhysicsWorldImpl> m_impl;
    SimulationMode2D m_mode = SimulationMode2D::FixedUpdate;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    bool m_queriesHitTriggers = true;
    bool m_queriesStartInColliders = true;
    int m_stepCount = 0;
};

}  // namespace Platform
