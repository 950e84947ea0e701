/*
 * Forwards static calls to the PhysicsWorld system of the current Engine, or to the collider
 * itself for touching, distance and collider-overlap questions. The class keeps no state, so each
 * setting lives in the world and each call acts on whichever engine is current. Layer-mask queries
 * pack mask and depth range into a ContactFilter2D through LegacyFilter and collect into a local
 * vector, while the filter forms pass the caller's filter and vector straight through.
 * Single-result queries run the full query and take the front element, so they depend on the
 * world's sorting: hits by distance, colliders by depth.
 */
#include "Platform/Physics/Physics2D.h"

#include <cmath>
#include "Platform/Core/Engine.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform {

namespace {
// Looked up again on each call; a cached reference would go on naming the old world once another
// engine became current.
PhysicsWorld& World() { return Engine::Current().GetSystem<PhysicsWorld>(); }

// The lists given here are already sorted by depth and then id, so the front has the lowest z. An
// empty list gives nullptr.
Collider2D* First(const std::vector<Collider2D*>& list) { return list.empty() ? nullptr : list.front(); }
}  // namespace

// The trigger setting is read from the world while the filter is built, so a change of
// queriesHitTriggers takes effect with the next layer-mask query.
ContactFilter2D Physics2D::LegacyFilter(uint32_t layerMask, float minDepth, float maxDepth) {
    ContactFilter2D f;
    f.useTriggers = World().queriesHitTriggers();
    f.SetLayerMask(layerMask);
    // The depth test is set as soon as one bound differs from its infinite default: (-Infinity,
    // Infinity) leaves it unset, (0, Infinity) sets it with an open upper end.
    if (minDepth != -Infinity || maxDepth != Infinity) f.SetDepth(minDepth, maxDepth);
    return f;
}

glm::vec2 Physics2D::gravity() { return World().gravity(); }
void Physics2D::SetGravity(const glm::vec2& value) { World().SetGravity(value); }
SimulationMode2D Physics2D::simulationMode() { return World().simulationMode(); }
void Physics2D::SetSimulationMode(SimulationMode2D mode) { World().SetSimulationMode(mode); }
bool Physics2D::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool value) { World().SetQueriesHitTriggers(value); }
bool Physics2D::queriesStartInColliders() { return World().queriesStartInColliders(); }
void Physics2D::SetQueriesStartInColliders(bool value) { World().SetQueriesStartInColliders(value); }
// Returns false without stepping when dt is not above zero, or when a step or the delivery of its
// events is still running.
bool Physics2D::Simulate(float dt) { return World().Simulate(dt); }
void Physics2D::SyncTransforms() { World().SyncTransforms(); }

// Gathers the hits along the whole ray and keeps the first, which is the nearest after the world's
// sort. A miss gives a default-constructed RaycastHit2D.
RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance, uint32_t layerMask,
                                float minDepth, float maxDepth) {
    std::vector<RaycastHit2D> hits;
    World().Raycast(origin, direction, distance, LegacyFilter(layerMask, minDepth, maxDepth), hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// The world clears results before filling it, so earlier contents are lost; the return value is
// the new size.
int Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, const ContactFilter2D& filter,
                       std::vector<RaycastHit2D>& results, float distance) {
    return World().Raycast(origin, direction, distance, filter, results);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                                uint32_t layerMask, float minDepth, float maxDepth) {
    std::vector<RaycastHit2D> hits;
    World().Raycast(origin, direction, distance, LegacyFilter(layerMask, minDepth, maxDepth), hits);
    return hits;
}

RaycastHit2D Physics2D::Linecast(const glm::vec2& start, const glm::vec2& end, uint32_t layerMask) {
    glm::vec2 d = end - start;
    // The difference goes in unnormalised, as the world normalises it: (0,0) to (3,4) casts along
    // (0.6,0.8) for a distance of 5. When start equals end no ray is cast, and colliders holding
    // the point are reported if queriesStartInColliders is on.
    return Raycast(start, d, std::sqrt(d.x * d.x + d.y * d.y), layerMask);
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask, float minDepth, float maxDepth) {
    return First(OverlapPointAll(point, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask, float minDepth, float maxDepth) {
    std::vector<Collider2D*> out;
    World().OverlapPoint(point, LegacyFilter(layerMask, minDepth, maxDepth), out);
    return out;
}

int Physics2D::OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return World().OverlapPoint(point, filter, results);
}

Collider2D* Physics2D::OverlapCircle(const glm::vec2& point, float radius, uint32_t layerMask, float minDepth, float maxDepth) {
    return First(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& point, float radius, uint32_t layerMask, float minDepth,
                                                     float maxDepth) {
    std::vector<Collider2D*> out;
    World().OverlapCircle(point, radius, LegacyFilter(layerMask, minDepth, maxDepth), out);
    return out;
}

int Physics2D::OverlapCircle(const glm::vec2& point, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return World().OverlapCircle(point, radius, filter, results);
}

Collider2D* Physics2D::OverlapBox(const glm::vec2& point, const glm::vec2& size, float angleDegrees, uint32_t layerMask,
                                  float minDepth, float maxDepth) {
    return First(OverlapBoxAll(point, size, angleDegrees, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const glm::vec2& point, const glm::vec2& size, float angleDegrees,
                                                  uint32_t layerMask, float minDepth, float maxDepth) {
    std::vector<Collider2D*> out;
    World().OverlapBox(point, size, angleDegrees, LegacyFilter(layerMask, minDepth, maxDepth), out);
    return out;
}

int Physics2D::OverlapBox(const glm::vec2& point, const glm::vec2& size, float angleDegrees, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results) {
    return World().OverlapBox(point, size, angleDegrees, filter, results);
}

Collider2D* Physics2D::OverlapArea(const glm::vec2& pointA, const glm::vec2& pointB, uint32_t layerMask) {
    return First(OverlapAreaAll(pointA, pointB, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(const glm::vec2& pointA, const glm::vec2& pointB, uint32_t layerMask) {
    // The size may come out negative, which the world's OverlapBox undoes with abs, so the corners
    // can be given in any order: (4,1) and (0,3) make centre (2,2) and size (-4,2), tested as 4 by
    // 2.
    return OverlapBoxAll((pointA + pointB) * 0.5f, pointB - pointA, 0.0f, layerMask);
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return collider.OverlapCollider(filter, results);
}

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) { return a.Distance(b); }
bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }
bool Physics2D::IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) { return collider.IsTouchingLayers(layerMask); }

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) { World().IgnoreCollision(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return World().GetIgnoreCollision(a, b); }
// A layer outside 0..31 makes the world throw ArgumentOutOfRangeException; this holds for the
// other layer calls below as well.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { World().IgnoreLayerCollision(layerA, layerB, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return World().GetIgnoreLayerCollision(layerA, layerB); }
uint32_t Physics2D::GetLayerCollisionMask(int layer) { return World().GetLayerCollisionMask(layer); }
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) { World().SetLayerCollisionMask(layer, mask); }

}  // namespace Platform
