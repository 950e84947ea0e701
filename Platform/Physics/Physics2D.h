/*
 * Offers each 2D query in up to three forms: one returning a single result, one returning a new
 * vector, and one that takes a ContactFilter2D, fills the caller's vector and returns its size.
 * The first two give the front or the whole of the same sorted result. Nothing is stored in the
 * class, so a setting changed here stays with the running engine's world. Ray casts and overlap
 * queries first carry node moves into the physics bodies, so they need no SyncTransforms call
 * before them.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/RaycastHit2D.h"
#include "Platform/Physics/SimulationMode2D.h"

namespace Platform {

// The running engine's 2D physics world as static calls. Forms that take a layer mask report
// triggers as queriesHitTriggers says; forms that take a ContactFilter2D follow the filter.
// Depths are the world z of the colliders' nodes.
class Physics2D {
public:
    // Bit 2, the value 4, stands for layer 2.
    static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;
    // The complement, 0xFFFFFFFB: the queries skip colliders on layer 2 unless another mask is
    // passed.
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    // Marks an open depth bound or an endless ray; the world cuts the latter to a finite length
    // before casting.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec2 gravity();
    static void SetGravity(const glm::vec2& value);
    static SimulationMode2D simulationMode();
    // FixedUpdate and Update make the world step itself in a frame phase. Under another mode the
    // phases leave it alone and time advances through Simulate.
    static void SetSimulationMode(SimulationMode2D mode);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    // When on, a collider that holds the ray's origin is reported at distance 0, with the origin
    // as its hit point and a normal opposite to the ray.
    static void SetQueriesStartInColliders(bool value);
    static bool Simulate(float dt);
    static void SyncTransforms();

    // The direction may have any length above zero, since distance is measured in world units and
    // not in multiples of it: (2,0) with distance 5 reaches 5 units, not 10.
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity, float maxDepth = Infinity);
    static int Raycast(const glm::vec2& origin, const glm::vec2& direction, const ContactFilter2D& filter,
                       std::vector<RaycastHit2D>& results, float distance = Infinity);
    // Every collider on the ray once, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                                float maxDepth = Infinity);
    static RaycastHit2D Linecast(const glm::vec2& start, const glm::vec2& end, uint32_t layerMask = DefaultRaycastLayers);

    // The single forms return the collider with the lowest z.
    static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    // Each collider appears once, sorted by ascending z and, where z is equal, by id.
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, uint32_t layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
    static Collider2D* OverlapCircle(const glm::vec2& point, float radius, uint32_t layerMask = DefaultRaycastLayers,
                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& point, float radius, uint32_t layerMask = DefaultRaycastLayers,
                                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapCircle(const glm::vec2& point, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
    // Size is the full width and height, not half of them, and the box turns about its centre by
    // angleDegrees.
    static Collider2D* OverlapBox(const glm::vec2& point, const glm::vec2& size, float angleDegrees,
                                  uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapBoxAll(const glm::vec2& point, const glm::vec2& size, float angleDegrees,
                                                  uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                                  float maxDepth = Infinity);
    static int OverlapBox(const glm::vec2& point, const glm::vec2& size, float angleDegrees, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results);
    // The box between two corners.
    static Collider2D* OverlapArea(const glm::vec2& pointA, const glm::vec2& pointB, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapAreaAll(const glm::vec2& pointA, const glm::vec2& pointB,
                                                   uint32_t layerMask = DefaultRaycastLayers);
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    // Unlike the queries above, the default mask here includes layer 2.
    static bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask = AllLayers);

    // Passing false for ignore lifts an earlier ignore of the same pair.
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    // Bits that are clear in mask switch collisions off, so this replaces the layer's whole
    // setting. The masks of the other layers are changed to match.
    static void SetLayerCollisionMask(int layer, uint32_t mask);

private:
    // The filter the layer-mask forms use.
    static ContactFilter2D LegacyFilter(uint32_t layerMask, float minDepth, float maxDepth);
};

}  // namespace Platform
