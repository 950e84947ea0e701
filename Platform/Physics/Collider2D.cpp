/*
 * Holds the settings shared by the 2D colliders and answers queries about their place in the
 * physics world. Setters only store a value and raise the dirty flag; the world picks the change
 * up when it next synchronises. Queries that read world state therefore synchronise first, and
 * return an empty result while the collider is not registered. The bounds are the exception: they
 * are worked out from the shapes and node matrices.
 */
#include "Platform/Physics/Collider2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/PhysicsWorldImpl.h"

namespace Platform {

namespace {
// Ids start at 1; the atomic increment gives colliders constructed on different threads different
// ids.
std::atomic<uint32_t> g_nextColliderId{1};
}  // namespace

Collider2D::Collider2D() : m_id(g_nextColliderId.fetch_add(1)) {}

// The world keeps raw pointers to colliders, so it has to drop this one before the memory goes.
Collider2D::~Collider2D() {
    if (m_world) m_world->Forget(this);
}

void Collider2D::SetIsTrigger(bool value) {
    m_isTrigger = value;
    MarkShapeDirty();
}

void Collider2D::SetOffset(const glm::vec2& value) {
    m_offset = value;
    MarkShapeDirty();
}

void Collider2D::SetUsedByComposite(bool value) {
    m_usedByComposite = value;
    MarkShapeDirty();
}

void Collider2D::SetDensity(float value) {
    m_density = value;
    MarkShapeDirty();
}

void Collider2D::SetFriction(float value) {
    m_friction = value;
    MarkShapeDirty();
}

void Collider2D::SetBounciness(float value) {
    m_bounciness = value;
    MarkShapeDirty();
}

void Collider2D::OnEnable() {
    m_world = &Engine::Current().GetSystem<PhysicsWorld>();
    m_world->Register(this);
}

void Collider2D::OnDisable() {
    if (m_world) m_world->Unregister(this, true);
}

// Callers that go on to use m_world must check the result, since false can mean that it is null.
bool Collider2D::SyncWorld() const {
    if (!m_world || !m_registered) return false;
    m_world->SyncTransforms();
    return true;
}

// m_attached is a cache filled by the world, so a parent or body change shows up only after the
// sync.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    SyncWorld();
    return m_attached;
}

CompositeCollider2D* Collider2D::composite() const {
    SyncWorld();
    return m_compositeUsed;
}

Bounds Collider2D::bounds() const {
    if (!m_registered) return {};
    std::vector<const Collider2D*> sources;
    // A composite's own GetShapes adds nothing, so its box comes from its contributors, whose list
    // needs a sync to be current.
    if (dynamic_cast<const CompositeCollider2D*>(this)) {
        SyncWorld();
        for (Collider2D* c : m_world->Impl().ContributorsOf(*this)) sources.push_back(c);
    } else {
        sources.push_back(this);
    }
    // From the shapes and the node's matrix, so it is exact and current without a step.
    bool any = false;
    glm::vec3 lo(0.0f), hi(0.0f);
    auto add = [&](const glm::vec3& p) {
        // The first point seeds both corners; otherwise the zero start values would stretch every
        // box to the world origin.
        if (!any) lo = hi = p;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        any = true;
    };
    std::vector<ColliderShape2D> shapes;
    for (const Collider2D* c : sources) {
        Node* node = c->GetNode();
        const glm::mat4& m = node->LocalToWorldMatrix();
        glm::vec3 shift(0.0f);
        // The composite's own offset moves its contributors too, turned and scaled by the
        // composite's node. For the collider itself GetShapes has already applied the offset.
        if (c != this && m_offset != glm::vec2(0.0f)) shift = GetNode()->TransformVector(glm::vec3(m_offset, 0.0f));
        float z = node->Position().z;
        auto world = [&](const glm::vec2& p) {
            glm::vec4 w = m * glm::vec4(p, 0.0f, 1.0f);
            return glm::vec3(w.x + shift.x, w.y + shift.y, z);
        };
        shapes.clear();
        c->GetShapes(shapes);
        for (const auto& s : shapes) {
            if (s.kind == ColliderShape2D::Kind::Circle) {
                if (s.points.empty()) continue;
                glm::vec3 centre = world(s.points[0]);
                // The lengths of the first two matrix columns are the x and y scales: with scales
                // 2 and 3, a radius of 0.5 becomes 1.5.
                float sx = glm::length(glm::vec2(m[0][0], m[0][1])), sy = glm::length(glm::vec2(m[1][0], m[1][1]));
                float r = s.radius * std::max(sx, sy);
                add(centre - glm::vec3(r, r, 0.0f));
                add(centre + glm::vec3(r, r, 0.0f));
            } else {
                for (const auto& p : s.points) add(world(p));
            }
        }
    }
    if (!any) return {};
    return Bounds::FromMinMax(lo, hi);
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    if (!SyncWorld()) return false;
    bool hit = false;
    b2Vec2 p = ToB2(point);
    auto test = [&](b2Fixture* f) {
        if (f->GetBody()->IsEnabled() && FixtureHolds(*f, p)) hit = true;
    };
    // A collider inside a composite tests just its own fixtures, so a point in another
    // contributor's shape does not count as a hit here.
    if (m_compositeUsed) {
        for (b2Fixture* f : m_fixtures) test(f);
    } else {
        m_world->Impl().ForEachFixture(*this, test);
    }
    return hit;
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    // The default result has isValid false, which is how callers tell "no answer" from a distance
    // of 0.
    if (!m_world || !m_registered || !other.m_registered) return {};
    return m_world->Distance(*this, other);
}

bool Collider2D::IsTouching(const Collider2D& other) const { return m_world && m_world->IsTouching(*this, other); }

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const { return m_world && m_world->IsTouchingLayers(*this, layerMask); }

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    // Cleared before the early return, so a reused vector never keeps colliders from an earlier
    // query.
    results.clear();
    if (!m_world || !m_registered) return 0;
    return m_world->OverlapCollider(*this, filter, results);
}

int Collider2D::shapeCount() const {
    if (!SyncWorld()) return 0;
    int n = 0;
    m_world->Impl().ForEachFixture(*this, [&](b2Fixture*) { ++n; });
    return n;
}

void Collider2D::VisitFields(FieldVisitor& v) {
    v.Visit("m_isTrigger", ValueOf(m_isTrigger));
    v.Visit("m_offset", ValueOf(m_offset));
    v.Visit("m_usedByComposite", ValueOf(m_usedByComposite));
    v.Visit("m_density", ValueOf(m_density));
    v.Visit("m_friction", ValueOf(m_friction));
    v.Visit("m_bounciness", ValueOf(m_bounciness));
    // Readers write through here without the setters.
    MarkShapeDirty();
}

}  // namespace Platform
