#pragma once
#include <cstdint>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Render/Bounds.h"

class b2Body;
class b2Fixture;

namespace Platform {

class CompositeCollider2D;
class PhysicsWorld;
class Rigidbody2D;
struct PhysicsWorldImpl;

// One shape of a collider in its node's local space (offset applied, before the node's scale).
struct ColliderShape2D {
    enum class Kind { Polygon, Circle, Edges };
    Kind kind = Kind::Polygon;
    // Polygon: convex, counter-clockwise, at most 8 points. Circle: the centre. Edges: a polyline.
    std::vector<glm::vec2> points;
    float radius = 0;
};

// The closest points of two colliders. Overlapping colliders read distance 0.
struct ColliderDistance2D {
    bool isValid = false;
    bool isOverlapped = false;
    float distance = 0;
    glm::vec2 pointA{0.0f};  // on the first collider
    glm::vec2 pointB{0.0f};  // on the second collider
    glm::vec2 normal{0.0f};  // from pointA towards pointB
};

// Base of the 2D colliders. An enabled collider on an active node takes part in the physics world:
// on the nearest Rigidbody2D of its node or its parents, else on a static body of its own. Its
// node's layer decides what it meets; its node's lossy scale scales its shapes.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);
    glm::vec2 offset() const { return m_offset; }
    void SetOffset(const glm::vec2& value);
    // True: the shapes join the CompositeCollider2D on this node or a parent instead.
    bool usedByComposite() const { return m_usedByComposite; }
    void SetUsedByComposite(bool value);
    // Used for the body's mass only when it computes its mass from its colliders.
    float density() const { return m_density; }
    void SetDensity(float value);
    float friction() const { return m_friction; }
    void SetFriction(float value);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float value);

    // The body the shapes are on; nullptr for a collider of its own static body.
    Rigidbody2D* attachedRigidbody() const;
    // The composite that takes this collider's shapes, if any.
    CompositeCollider2D* composite() const;
    // World-space box around the shapes; empty when the collider is not active.
    Bounds bounds() const;
    bool OverlapPoint(const glm::vec2& point) const;
    ColliderDistance2D Distance(const Collider2D& other) const;
    // Whether the last step reported the two as touching (trigger or collision).
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;
    // Colliders overlapping this one that pass the filter, nearest to the camera (lowest z) first.
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    // Physics shapes this collider has in the world now (polygons split into convex pieces count each).
    int shapeCount() const;

    // The shapes, in the node's local space.
    virtual void GetShapes(std::vector<ColliderShape2D>& out) const = 0;

    // Stable id for the life of the collider; never reused.
    uint32_t Id() const { return m_id; }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    Collider2D();
    // Call when a shape parameter changed.
    void MarkShapeDirty() { m_shapeDirty = true; }
    // Makes sure the world has this collider's current shapes; false when it is not in a world.
    bool SyncWorld() const;
    PhysicsWorld* World() const { return m_world; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend struct PhysicsWorldImpl;

    uint32_t m_id;
    bool m_isTrigger = false;
    bool m_usedByComposite = false;
    glm::vec2 m_offset{0.0f};
    float m_density = 1.0f;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;

    // World state, kept by the physics world.
    PhysicsWorld* m_world = nullptr;
    bool m_registered = false;
    bool m_shapeDirty = true;
    b2Body* m_ownBody = nullptr;      // static body of its own, when nothing else carries it
    b2Body* m_fixtureBody = nullptr;  // the body m_fixtures are on
    std::vector<b2Fixture*> m_fixtures;
    Rigidbody2D* m_attached = nullptr;
    CompositeCollider2D* m_compositeUsed = nullptr;
    float m_builtTransform[6] = {0, 0, 0, 0, 0, 0};
    bool m_builtSensor = false;
    float m_builtFriction = 0, m_builtBounciness = 0, m_builtDensity = 0;
    int m_builtLayer = -1;
};

}  // namespace Platform
