#pragma once
// Internal to the physics sources: the world's state over the physics engine.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/vec2.hpp>
#include "Platform/Core/Ref.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Collision2D.h"
#include "Platform/Physics/Rigidbody2D.h"

namespace Platform {

class Node;
class PhysicsWorld;

inline b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// The z rotation of a node's world rotation, radians.
float NodeAngle(Node& node);

// Whether the fixture holds the world point. A polygon counts points within a hair (1e-5) of its
// edges: a concave outline is split into convex parts, and a point on the edge two parts share
// could round out of both.
bool FixtureHolds(const b2Fixture& fixture, const b2Vec2& point);

// A touching pair, a holding the lower id. For collisions the contact normals point from a to b.
struct ContactPair {
    uint64_t key = 0;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    std::vector<ContactPoint2D> contacts;
    glm::vec2 velocityA{0.0f}, velocityB{0.0f};
    // Its enter report has gone out; only then does its end get one.
    bool announced = false;
};

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct PendingContactEvent {
    ContactEvent kind;
    ContactPair pair;
};

class ContactFilterHook final : public b2ContactFilter {
public:
    explicit ContactFilterHook(PhysicsWorldImpl& impl) : m_impl(impl) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    PhysicsWorldImpl& m_impl;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(PhysicsWorld& owner);
    ~PhysicsWorldImpl();

    PhysicsWorld& owner;
    b2World world;
    ContactFilterHook filter;

    std::vector<Rigidbody2D*> bodies;      // registered, in order
    std::vector<Collider2D*> colliders;    // registered, in order
    std::unordered_map<uint32_t, Collider2D*> byId;
    std::unordered_set<Collider2D*> knownColliders;  // everything that points at this world
    std::unordered_set<Rigidbody2D*> knownBodies;
    std::set<uint64_t> ignoredPairs;
    uint32_t layerMasks[32];
    std::map<uint64_t, ContactPair> triggerPairs, collisionPairs;
    bool syncing = false, stepping = false, delivering = false;

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        if (a > b) std::swap(a, b);
        return (static_cast<uint64_t>(a) << 32) | b;
    }

    // The collider a fixture reports as (a composite for the shapes it took); nullptr when gone.
    Collider2D* Reported(const b2Fixture* fixture) const;
    // Layers and ignored pairs.
    bool ShouldInteract(const Collider2D& a, const Collider2D& b) const;
    // The fixtures that report as this collider.
    void ForEachFixture(const Collider2D& reported, const std::function<void(b2Fixture*)>& f) const;
    std::vector<Collider2D*> ContributorsOf(const Collider2D& composite) const;

    void Sync();
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c, bool composites);
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void DestroyFixtures(Collider2D& c);
    void DestroyOwnBody(Collider2D& c);
    void ForgetFixturesOn(b2Body* body);
    void BuildFixtures(Collider2D& c, b2Body* body, const float (&xf)[6], const Collider2D& reported);
    void Refilter(const Collider2D& reported);
    void RefilterAll();
    static void WakeTouching(b2Body* body);

    void PreStep(float dt);
    void PostStep();
    void WriteBack(Rigidbody2D& rb);
    std::vector<PendingContactEvent> CollectEvents();
    void FindTriggerPairs(std::map<uint64_t, ContactPair>& out);
    ContactPair MakePair(Collider2D& x, Collider2D& y) const;
    void ReportRemoval(Collider2D& c);
    void Deliver(const std::vector<PendingContactEvent>& events);

    // Queries.
    void SortByDepth(std::vector<Collider2D*>& results) const;
    void QueryShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
};

}  // namespace Platform
