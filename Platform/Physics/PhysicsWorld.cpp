/*
 * Runs the 2D world: it mirrors nodes, rigidbodies and colliders into Box2D, steps it, writes
 * poses back and reports contacts. Components register themselves in lists, and their Box2D bodies
 * and fixtures are made later, by Sync. Simulate goes through Sync, PreStep, the Box2D step,
 * PostStep and CollectEvents in that order, then hands the events to Deliver once stepping is
 * over. The synced pose of each rigidbody links both directions, telling a move by code from a
 * move by physics. The pair maps kept from the last step decide what counts as enter, stay or
 * exit.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Physics/PhysicsWorldImpl.h"

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Pose changes below these are float noise from the node's matrices, not moves.
constexpr float kPoseEpsilon = 1e-6f;
// Differences up to this size in a collider's body-relative matrix keep its fixtures; rebuilding
// them for rounding noise would throw away their contacts each time.
constexpr float kShapeEpsilon = 1e-4f;

// Brings an angle into -pi..pi, so angles a full turn apart compare as equal: 6.3 becomes about
// 0.017.
float WrapAngle(float a) { return std::remainder(a, 2.0f * kPi); }

// A type that is neither Dynamic nor Kinematic becomes static.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}

// Layers serve both as index into the mask array and as shift count for 32-bit masks, so a value
// outside 0..31 must not get past this check.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("Layer must be 0..31: " + std::to_string(layer));
}

bool IsComposite(const Collider2D& c) { return dynamic_cast<const CompositeCollider2D*>(&c) != nullptr; }

// Convex hull (monotone chain) of points closer than the engine's weld distance merged; the physics
// engine falls back to a unit box for degenerate input, so such pieces are dropped here instead.
bool ValidPolygon(const std::vector<b2Vec2>& in, std::vector<b2Vec2>& hull) {
    // The distance below which b2PolygonShape::Set welds points itself; merging here first lets
    // the checks below judge the corners that Set will really use.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> pts;
    for (const auto& p : in) {
        bool unique = true;
        for (const auto& q : pts)
            if (b2DistanceSquared(p, q) < weld * weld) { unique = false; break; }
        if (unique) pts.push_back(p);
    }
    if (pts.size() < 3) return false;
    // The monotone chain needs its points ordered by x, then by y.
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); };
    hull.assign(pts.size() * 2, b2Vec2_zero);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The second pass returns from right to left for the upper side. The bound t stops it from
    // removing corners of the finished lower side.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point, which is now in the list twice, so the last
    // entry is cut off.
    hull.resize(k > 1 ? k - 1 : 0);
    // A hull with more corners than Box2D allows is refused as a whole; it is not split.
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return false;
    float area = 0;
    // The cross products add up to twice the area, positive because the hull runs
    // counter-clockwise: a unit square sums to 2, thus area 1. Slivers of 1e-6 or less are
    // refused.
    for (size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    return area * 0.5f > 1e-6f;
}

// The six values are the x axis, the y axis and the offset, two each: {2,0, 0,3, 5,1} takes (1,1)
// to (7,4).
b2Vec2 Apply(const float (&xf)[6], const glm::vec2& p) {
    return {xf[0] * p.x + xf[2] * p.y + xf[4], xf[1] * p.x + xf[3] * p.y + xf[5]};
}

// Restores the flags of a step or a report even when a handler throws.
struct FlagScope {
    // The destructor sets the flag to false and not to its former value, so two scopes on one flag
    // must not nest. Sync and Simulate test their flags before opening a scope.
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

// Gives the turn about z in radians, read from where the rotated x axis points in the xy plane: a
// quarter turn puts it at (0,1), and atan2(1,0) is pi/2.
float NodeAngle(Node& node) {
    glm::mat3 m = glm::mat3_cast(node.Rotation());
    return std::atan2(m[0][1], m[0][0]);
}

// Filter hook -----------------------------------------------------------------------------------

bool ContactFilterHook::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Triggers are found by the world's own overlap pass, for every body type.
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) return false;
    // Both fixtures are resolved to the collider they report as. Two pieces of one composite thus
    // come out equal and do not collide, and a fixture whose id is no longer registered collides
    // with nothing.
    Collider2D* a = m_impl.Reported(fixtureA);
    Collider2D* b = m_impl.Reported(fixtureB);
    if (!a || !b || a == b) return false;
    return m_impl.ShouldInteract(*a, *b);
}

// Impl ------------------------------------------------------------------------------------------

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& o) : owner(o), world(b2Vec2(0.0f, -9.81f)), filter(*this) {
    // The hook must be in place before any contact is made, as Box2D would otherwise apply its own
    // default filter. The masks start with all bits set, so every layer meets every other.
    world.SetContactFilter(&filter);
    std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu);
}

// Components may outlive the world, so their pointers into it are cleared. The known sets also
// cover components that are unregistered but not yet forgotten, which still point at the world.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    // The bodies go with the world; leave no component pointing at them.
    for (Collider2D* c : knownColliders) {
        c->m_world = nullptr;
        c->m_registered = false;
        c->m_ownBody = c->m_fixtureBody = nullptr;
        c->m_fixtures.clear();
        c->m_attached = nullptr;
        c->m_compositeUsed = nullptr;
    }
    for (Rigidbody2D* rb : knownBodies) {
        rb->m_world = nullptr;
        rb->m_body = nullptr;
    }
}

// Fixtures carry a collider's id, not its pointer, so a fixture or contact that refers to an
// unregistered collider resolves to nullptr. For a piece of a composite the stored id is the
// composite's.
Collider2D* PhysicsWorldImpl::Reported(const b2Fixture* fixture) const {
    auto it = byId.find(static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer));
    return it == byId.end() ? nullptr : it->second;
}

// A pair interacts when the layer matrix allows it and the pair is not ignored. Layers are
// clamped, so 40 is treated as 31, which keeps index and shift in range. One mask is enough to
// test because the matrix is kept symmetric.
bool PhysicsWorldImpl::ShouldInteract(const Collider2D& a, const Collider2D& b) const {
    int la = std::clamp(a.GetNode()->Layer(), 0, 31), lb = std::clamp(b.GetNode()->Layer(), 0, 31);
    if (((layerMasks[la] >> lb) & 1u) == 0) return false;
    return !ignoredPairs.count(PairKey(a.m_id, b.m_id));
}

// Scans all registered colliders, and the answer is as recent as the last sync, which is where
// m_compositeUsed is set.
std::vector<Collider2D*> PhysicsWorldImpl::ContributorsOf(const Collider2D& composite) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders)
        if (c->m_compositeUsed == &composite) out.push_back(c);
    return out;
}

// A composite owns no fixtures, so its contributors' fixtures are visited in its place. The lists
// are walked directly, so the callback must not add or remove fixtures.
void PhysicsWorldImpl::ForEachFixture(const Collider2D& reported, const std::function<void(b2Fixture*)>& f) const {
    if (IsComposite(reported)) {
        for (Collider2D* c : ContributorsOf(reported))
            for (b2Fixture* fx : c->m_fixtures) f(fx);
    } else {
        for (b2Fixture* fx : reported.m_fixtures) f(fx);
    }
}

// Sleeping bodies are left out of the simulation, so a body at rest would not react when its
// support moves or disappears. Call this before destroying the fixtures or the body, since their
// contacts go with them.
void PhysicsWorldImpl::WakeTouching(b2Body* body) {
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->other->GetType() == b2_dynamicBody) ce->other->SetAwake(true);
}

// Makes Box2D ask the filter hook again for existing contacts, as it otherwise asks only when a
// contact is created. Waking is part of it, because contacts between sleeping bodies are not
// updated.
void PhysicsWorldImpl::Refilter(const Collider2D& reported) {
    ForEachFixture(reported, [](b2Fixture* f) {
        f->Refilter();
        WakeTouching(f->GetBody());
    });
}

void PhysicsWorldImpl::RefilterAll() {
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->m_fixtures) {
            f->Refilter();
            WakeTouching(f->GetBody());
        }
}

// Sync ------------------------------------------------------------------------------------------

void PhysicsWorldImpl::Sync() {
    // Does nothing while a sync is already under way or Box2D is inside a step, when bodies and
    // fixtures may not be created or destroyed.
    if (syncing || world.IsLocked()) return;
    FlagScope scope(syncing);
    // Bodies come before colliders, because SyncCollider attaches a collider only to a rigidbody
    // that already has its body.
    for (Rigidbody2D* rb : bodies) SyncBody(*rb);
    // Composites first: the colliders they take need their bodies.
    for (Collider2D* c : colliders)
        if (IsComposite(*c)) SyncCollider(*c, true);
    for (Collider2D* c : colliders)
        if (!IsComposite(*c)) SyncCollider(*c, false);
    // Mass comes last, once the fixtures it depends on have been built or removed above.
    for (Rigidbody2D* rb : bodies)
        if (rb->m_massDirty) rb->ApplyMass();
}

// The pose comes from the node and the rest from the component's stored fields. These include the
// velocity DestroyBody saved, so a body that is removed and registered again keeps moving.
// Component angles are in degrees, Box2D's in radians.
void PhysicsWorldImpl::CreateBody(Rigidbody2D& rb) {
    Node* n = rb.GetNode();
    glm::vec3 p = n->Position();
    float angle = NodeAngle(*n);
    b2BodyDef def;
    def.type = ToB2(rb.m_bodyType);
    def.position = b2Vec2(p.x, p.y);
    def.angle = angle;
    def.linearVelocity = ToB2(rb.m_velocity);
    def.angularVelocity = rb.m_angularVelocity * kPi / 180.0f;
    def.linearDamping = rb.m_drag;
    def.angularDamping = rb.m_angularDrag;
    def.gravityScale = rb.m_gravityScale;
    def.fixedRotation = rb.freezeRotation();
    def.bullet = rb.m_collisionDetection == CollisionDetectionMode2D::Continuous;
    def.allowSleep = rb.m_sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb.m_sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.enabled = rb.m_simulated;
    rb.m_body = world.CreateBody(&def);
    rb.m_massDirty = true;
    // Remembering the pose used here keeps the next SyncBody from taking it for a move.
    rb.m_syncedPosition = {p.x, p.y};
    rb.m_syncedAngle = angle;
}

// Compares the node with the pose last synced, not with the body. WriteBack records the poses it
// sets, so a difference here means the node was moved from outside the simulation.
void PhysicsWorldImpl::SyncBody(Rigidbody2D& rb) {
    if (!rb.m_body) {
        CreateBody(rb);
        return;
    }
    Node* n = rb.GetNode();
    glm::vec3 p = n->Position();
    float angle = NodeAngle(*n);
    bool moved = std::abs(p.x - rb.m_syncedPosition.x) > kPoseEpsilon || std::abs(p.y - rb.m_syncedPosition.y) > kPoseEpsilon;
    // Wrapping matters at the half turn: from 3.14 to -3.14 is a turn of about 0.003, not of 6.28.
    bool turned = std::abs(WrapAngle(angle - rb.m_syncedAngle)) > kPoseEpsilon;
    if (!moved && !turned) return;
    // Moved by code: the node wins. Keep the body's unwrapped angle when only the position changed.
    float bodyAngle = turned ? angle : rb.m_body->GetAngle();
    rb.m_body->SetTransform(b2Vec2(p.x, p.y), bodyAngle);
    // A body asleep at its old place would otherwise hang in the air at the new one.
    if (rb.m_body->GetType() == b2_dynamicBody) rb.m_body->SetAwake(true);
    rb.m_syncedPosition = {p.x, p.y};
    rb.m_syncedAngle = angle;
}

void PhysicsWorldImpl::DestroyFixtures(Collider2D& c) {
    if (c.m_fixtureBody && !c.m_fixtures.empty()) {
        // Has to come first, since destroying the fixtures also destroys the contacts that lead to
        // the touching bodies.
        WakeTouching(c.m_fixtureBody);
        for (b2Fixture* f : c.m_fixtures) c.m_fixtureBody->DestroyFixture(f);
        // Mass is recomputed only if the fixtures sat on the attached rigidbody's own body; a
        // static body made for the collider has no use for it.
        if (c.m_attached && c.m_attached->m_body == c.m_fixtureBody) c.m_attached->m_massDirty = true;
    }
    c.m_fixtures.clear();
    c.m_fixtureBody = nullptr;
}

void PhysicsWorldImpl::ForgetFixturesOn(b2Body* body) {
    // The fixtures go with the body; their colliders find their new body at the next sync.
    for (Collider2D* c : colliders) {
        if (c->m_fixtureBody != body) continue;
        c->m_fixtures.clear();
        c->m_fixtureBody = nullptr;
        // Forces a rebuild even if the next body happens to get the address of the old one.
        c->m_shapeDirty = true;
    }
}

// Removes the static body a collider has when no rigidbody carries it. The fixture lists are
// emptied first, because destroying the body frees its fixtures and would leave the stored
// pointers dangling.
void PhysicsWorldImpl::DestroyOwnBody(Collider2D& c) {
    if (!c.m_ownBody) return;
    ForgetFixturesOn(c.m_ownBody);
    if (c.m_fixtureBody == c.m_ownBody) {
        c.m_fixtures.clear();
        c.m_fixtureBody = nullptr;
    }
    WakeTouching(c.m_ownBody);
    world.DestroyBody(c.m_ownBody);
    c.m_ownBody = nullptr;
}

// Works in three steps: choose the body that carries the collider, compute the matrix from node
// space to body space, then rebuild the fixtures, refilter them or leave them. The body is the
// composite's, else that of the nearest rigidbody up the tree, else a static body of the
// collider's own. The composite pass has to run before the pass for plain colliders, as these read
// the composite's body.
void PhysicsWorldImpl::SyncCollider(Collider2D& c, bool composite) {
    Node* node = c.GetNode();
    CompositeCollider2D* comp = nullptr;
    // Looks for the nearest registered composite, starting at the collider's own node and going
    // up. If there is none, the collider stands alone.
    if (!composite && c.m_usedByComposite) {
        for (Node* n = node; n && !comp; n = n->Parent())
            for (auto* k : n->GetComponents<CompositeCollider2D>())
                if (k->m_registered) { comp = k; break; }
    }
    // Trigger flag, material, density, layer and id are taken from this collider, so a composite's
    // settings replace those of its contributors.
    const Collider2D& reported = comp ? static_cast<const Collider2D&>(*comp) : c;

    Rigidbody2D* rb = nullptr;
    b2Body* target = nullptr;
    if (comp) {
        rb = comp->m_attached;
        target = comp->m_fixtureBody;
    } else {
        // A rigidbody without a Box2D body, such as an unregistered one, is passed over and the
        // search goes on to its ancestors.
        for (Node* n = node; n && !rb; n = n->Parent())
            if (auto* r = n->GetComponent<Rigidbody2D>(); r && r->m_body) rb = r;
        target = rb ? rb->m_body : nullptr;
    }

    if (!target) {
        glm::vec3 p = node->Position();
        float angle = NodeAngle(*node);
        if (!c.m_ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = b2Vec2(p.x, p.y);
            def.angle = angle;
            c.m_ownBody = world.CreateBody(&def);
        } else {
            const b2Transform& xf = c.m_ownBody->GetTransform();
            if (std::abs(xf.p.x - p.x) > kPoseEpsilon || std::abs(xf.p.y - p.y) > kPoseEpsilon ||
                std::abs(WrapAngle(c.m_ownBody->GetAngle() - angle)) > kPoseEpsilon) {
                // A static body is not simulated, so it follows its node by being placed directly,
                // and just when the node has really moved.
                c.m_ownBody->SetTransform(b2Vec2(p.x, p.y), angle);
                WakeTouching(c.m_ownBody);
            }
        }
        target = c.m_ownBody;
    } else if (c.m_ownBody) {
        // A rigidbody or composite carries the collider now. Dropping the static body also clears
        // the fixtures on it, which leads to the rebuild below.
        DestroyOwnBody(c);
    }
    c.m_attached = rb;
    c.m_compositeUsed = comp;

    if (composite) {
        // A composite carries no shapes itself; its body is where the contributors' shapes go.
        c.m_fixtureBody = target;
        c.m_builtLayer = node->Layer();
        return;
    }

    // The node's local space mapped into the body's local space.
    const glm::mat4& m = node->LocalToWorldMatrix();
    // The columns hold the x axis, the y axis and the position. Their z parts are left out, so a
    // tilted node is flattened onto the xy plane.
    float a = m[0][0], b = m[0][1], cc = m[1][0], d = m[1][1], tx = m[3][0], ty = m[3][1];
    if (comp && comp->m_offset != glm::vec2(0.0f)) {
        // The offset is turned and scaled with the composite's node and then shifts each
        // contributor by the same amount.
        glm::vec3 w = comp->GetNode()->TransformVector(glm::vec3(comp->m_offset, 0.0f));
        tx += w.x;
        ty += w.y;
    }
    const b2Transform& bx = target->GetTransform();
    float cs = bx.q.c, sn = bx.q.s, dx = tx - bx.p.x, dy = ty - bx.p.y;
    // Undoes the body's turn and position; scale and shear stay in the matrix, as a body has
    // neither. With the body at (5,0) turned a quarter and the node at (5,2), dx is 0 and dy is 2,
    // so the offset becomes (2,0).
    float xf[6] = {cs * a + sn * b, -sn * a + cs * b, cs * cc + sn * d, -sn * cc + cs * d, cs * dx + sn * dy, -sn * dx + cs * dy};

    bool sameTransform = true;
    for (int i = 0; i < 6; ++i)
        if (std::abs(xf[i] - c.m_builtTransform[i]) > kShapeEpsilon) sameTransform = false;
    // These values are baked into the fixtures, so a change in any of them means building the
    // fixtures anew.
    bool rebuild = c.m_shapeDirty || c.m_fixtureBody != target || !sameTransform || c.m_builtSensor != reported.m_isTrigger ||
                   c.m_builtFriction != reported.m_friction || c.m_builtBounciness != reported.m_bounciness ||
                   c.m_builtDensity != reported.m_density;
    int layer = reported.GetNode()->Layer();
    if (rebuild) {
        // The old fixtures must go first: this uses the body they were built on, and BuildFixtures
        // overwrites that pointer and appends to the list.
        DestroyFixtures(c);
        BuildFixtures(c, target, xf, reported);
        std::copy(std::begin(xf), std::end(xf), c.m_builtTransform);
        c.m_shapeDirty = false;
        c.m_builtSensor = reported.m_isTrigger;
        c.m_builtFriction = reported.m_friction;
        c.m_builtBounciness = reported.m_bounciness;
        c.m_builtDensity = reported.m_density;
        c.m_builtLayer = layer;
        if (rb) rb->m_massDirty = true;
    } else if (layer != c.m_builtLayer) {
        // The layer is not stored in the fixtures, as the filter hook reads it from the node. A
        // change therefore needs new filtering but no rebuild.
        for (b2Fixture* f : c.m_fixtures) {
            f->Refilter();
            WakeTouching(f->GetBody());
        }
        c.m_builtLayer = layer;
    }
}

// Turns the collider's shapes into fixtures on the given body. The fixture list must be empty on
// entry, since new ones are appended. Degenerate shapes are skipped, so a collider can end up with
// no fixtures at all.
void PhysicsWorldImpl::BuildFixtures(Collider2D& c, b2Body* body, const float (&xf)[6], const Collider2D& reported) {
    std::vector<ColliderShape2D> shapes;
    c.GetShapes(shapes);
    c.m_fixtureBody = body;
    b2FixtureDef def;
    def.userData.pointer = reported.m_id;
    def.isSensor = reported.m_isTrigger;
    def.friction = reported.m_friction;
    def.restitution = reported.m_bounciness;
    def.density = std::max(reported.m_density, 0.0f);
    // The lengths of the two axes are the scale along x and y, whatever the rotation.
    float sx = std::sqrt(xf[0] * xf[0] + xf[1] * xf[1]), sy = std::sqrt(xf[2] * xf[2] + xf[3] * xf[3]);
    auto add = [&](const b2Shape& s) {
        def.shape = &s;
        c.m_fixtures.push_back(body->CreateFixture(&def));
    };
    for (const ColliderShape2D& s : shapes) {
        switch (s.kind) {
            case ColliderShape2D::Kind::Polygon: {
                std::vector<b2Vec2> pts, hull;
                for (const auto& p : s.points) pts.push_back(Apply(xf, p));
                if (!ValidPolygon(pts, hull)) break;
                b2PolygonShape poly;
                poly.Set(hull.data(), static_cast<int32>(hull.size()));
                add(poly);
                break;
            }
            case ColliderShape2D::Kind::Circle: {
                // Box2D has no ellipses, so the larger scale decides: radius 0.5 under scale (2,3)
                // gives 1.5.
                float r = s.radius * std::max(sx, sy);
                // Written as a negated comparison so that a NaN radius is skipped as well.
                if (s.points.empty() || !(r > 1e-6f)) break;
                b2CircleShape circle;
                circle.m_p = Apply(xf, s.points[0]);
                circle.m_radius = r;
                add(circle);
                break;
            }
            case ColliderShape2D::Kind::Edges: {
                // Each two neighbouring points make a fixture, so four points give three. The last
                // point is not joined to the first here.
                for (size_t i = 1; i < s.points.size(); ++i) {
                    b2Vec2 v1 = Apply(xf, s.points[i - 1]), v2 = Apply(xf, s.points[i]);
                    // Squared form of half the linear slop; segments shorter than that are left
                    // out, and their neighbours are built as usual.
                    if (b2DistanceSquared(v1, v2) < 0.25f * b2_linearSlop * b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided(v1, v2);
                    add(edge);
                }
                break;
            }
        }
    }
}

void PhysicsWorldImpl::DestroyBody(Rigidbody2D& rb) {
    if (!rb.m_body) return;
    b2Body* body = rb.m_body;
    // Colliders must let go of their fixtures before the body is destroyed. They stay registered
    // and get a new body at the next sync.
    ForgetFixturesOn(body);
    for (Collider2D* c : colliders)
        if (c->m_attached == &rb) c->m_attached = nullptr;
    // Saved into the component, in degrees for the angular part, so the values stay readable and
    // CreateBody can start from them.
    rb.m_velocity = ToGlm(body->GetLinearVelocity());
    rb.m_angularVelocity = body->GetAngularVelocity() * 180.0f / kPi;
    WakeTouching(body);
    world.DestroyBody(body);
    rb.m_body = nullptr;
}

// Step ------------------------------------------------------------------------------------------

void PhysicsWorldImpl::PreStep(float dt) {
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->m_body;
        if (!b) continue;
        // Taken before anything below changes the body: MakePair reports this velocity for
        // contacts, and PostStep needs the position for frozen axes.
        rb->m_preStepVelocity = ToGlm(b->GetLinearVelocity());
        rb->m_preStepPosition = ToGlm(b->GetPosition());
        if (rb->m_hasMovePosition || rb->m_hasMoveRotation) {
            if (b->GetType() == b2_staticBody) {
                // Velocity does not move a static body, so it is placed at the target at once and
                // the request is done.
                b->SetTransform(rb->m_hasMovePosition ? ToB2(rb->m_movePosition) : b->GetPosition(),
                                rb->m_hasMoveRotation ? rb->m_moveRotation : b->GetAngle());
                rb->m_hasMovePosition = rb->m_hasMoveRotation = false;
                continue;
            }
            // Moving by velocity lets the step see what lies on the way; the pose is exact afterwards.
            rb->m_velocityBeforeMove = ToGlm(b->GetLinearVelocity());
            rb->m_angularVelocityBeforeMove = b->GetAngularVelocity();
            // The velocity that covers the way in one step: from (0,0) to (1,0) with dt 0.02 it is
            // 50 along x. The turn below is wrapped, so it takes the shorter way round.
            if (rb->m_hasMovePosition) b->SetLinearVelocity(ToB2((rb->m_movePosition - ToGlm(b->GetPosition())) / dt));
            if (rb->m_hasMoveRotation) b->SetAngularVelocity(WrapAngle(rb->m_moveRotation - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        b2Vec2 v = b->GetLinearVelocity();
        if (HasFlag(rb->m_constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (HasFlag(rb->m_constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        if (v != b->GetLinearVelocity()) b->SetLinearVelocity(v);
    }
}

// Finishes requested moves, enforces frozen axes and then writes poses to the nodes. Writing comes
// last so that the nodes receive the corrected pose.
void PhysicsWorldImpl::PostStep() {
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->m_body;
        if (!b) continue;
        if (rb->m_hasMovePosition || rb->m_hasMoveRotation) {
            b->SetTransform(rb->m_hasMovePosition ? ToB2(rb->m_movePosition) : b->GetPosition(),
                            rb->m_hasMoveRotation ? rb->m_moveRotation : b->GetAngle());
            // The velocity set in PreStep was just a means to reach the target; the body goes on
            // with the one it had before.
            if (rb->m_hasMovePosition) b->SetLinearVelocity(ToB2(rb->m_velocityBeforeMove));
            if (rb->m_hasMoveRotation) b->SetAngularVelocity(rb->m_angularVelocityBeforeMove);
            rb->m_hasMovePosition = rb->m_hasMoveRotation = false;
        }
        bool fx = HasFlag(rb->m_constraints, RigidbodyConstraints2D::FreezePositionX);
        bool fy = HasFlag(rb->m_constraints, RigidbodyConstraints2D::FreezePositionY);
        // Contacts can push a body along a frozen axis during the step, so position and velocity
        // on that axis are put back. As this follows the requested moves, a move along a frozen
        // axis has no lasting effect on a dynamic body.
        if ((fx || fy) && b->GetType() == b2_dynamicBody) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) { p.x = rb->m_preStepPosition.x; v.x = 0; }
            if (fy) { p.y = rb->m_preStepPosition.y; v.y = 0; }
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        if (b->GetType() != b2_staticBody && b->IsEnabled()) WriteBack(*rb);
    }
}

// Copies the body's pose to its node. A body that did not move leaves its node untouched.
void PhysicsWorldImpl::WriteBack(Rigidbody2D& rb) {
    b2Body* b = rb.m_body;
    glm::vec2 p = ToGlm(b->GetPosition());
    float turn = WrapAngle(b->GetAngle() - rb.m_syncedAngle);
    if (p == rb.m_syncedPosition && turn == 0.0f) return;
    Node* n = rb.GetNode();
    glm::vec3 old = n->Position();
    // The physics is flat, so the node keeps its own z.
    n->SetPosition(glm::vec3(p, old.z));
    // Applies the turn since the last sync on top of the present rotation, instead of setting an
    // absolute angle, which would wipe out a tilt about x or y.
    if (turn != 0.0f) n->SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * n->Rotation());
    // What the node reads now, so the next sync does not take it for a move by code.
    glm::vec3 now = n->Position();
    rb.m_syncedPosition = {now.x, now.y};
    rb.m_syncedAngle = NodeAngle(*n);
}

// Puts the collider with the lower id first, so a pair looks the same from whichever side it was
// found; the direction of contact normals relies on this.
ContactPair PhysicsWorldImpl::MakePair(Collider2D& x, Collider2D& y) const {
    ContactPair pair;
    Collider2D* lo = x.m_id < y.m_id ? &x : &y;
    Collider2D* hi = lo == &x ? &y : &x;
    pair.key = PairKey(lo->m_id, hi->m_id);
    pair.a.Reset(lo);
    pair.b.Reset(hi);
    pair.bodyA.Reset(lo->m_attached);
    pair.bodyB.Reset(hi->m_attached);
    // The velocity from before the step, since the solver has already changed the current one. A
    // collider without a rigidbody counts as resting.
    pair.velocityA = lo->m_attached && lo->m_attached->m_body ? lo->m_attached->m_preStepVelocity : glm::vec2(0.0f);
    pair.velocityB = hi->m_attached && hi->m_attached->m_body ? hi->m_attached->m_preStepVelocity : glm::vec2(0.0f);
    return pair;
}

// Finds overlaps in which at least one side is a trigger. Box2D makes no contacts for these, as
// the filter hook refuses sensors, so each trigger's fixtures are searched and tested here.
void PhysicsWorldImpl::FindTriggerPairs(std::map<uint64_t, ContactPair>& out) {
    struct Query final : b2QueryCallback {
        PhysicsWorldImpl* impl;
        Collider2D* self;
        b2Fixture* fixture;
        std::map<uint64_t, ContactPair>* out;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ba = fixture->GetBody();
            b2Body* bb = other->GetBody();
            if (ba == bb) return true;
            // Two static bodies do not report each other, so a trigger placed over fixed scenery
            // raises no events.
            if (ba->GetType() == b2_staticBody && bb->GetType() == b2_staticBody) return true;
            Collider2D* c = impl->Reported(other);
            if (!c || c == self || !impl->ShouldInteract(*self, *c)) return true;
            uint64_t key = PairKey(self->m_id, c->m_id);
            // The pair may already be known through another fixture or from the other collider's
            // turn, if that is a trigger too. Checking first saves the exact test.
            if (out->count(key)) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, ba->GetTransform(), bb->GetTransform())) return true;
            out->emplace(key, impl->MakePair(*self, *c));
            return true;
        }
    };
    Query q;
    q.impl = this;
    q.out = &out;
    for (Collider2D* c : colliders) {
        // Contributors are left out because their fixtures are visited through the composite,
        // which is the collider that gets reported.
        if (!c->m_isTrigger || c->m_compositeUsed) continue;
        q.self = c;
        ForEachFixture(*c, [&](b2Fixture* f) {
            if (!f->GetBody()->IsEnabled()) return;
            q.fixture = f;
            world.QueryAABB(&q, f->GetAABB(0));
        });
    }
}

// Builds the current pairs, compares them with those of the last step and returns the events
// without calling any handler. The stored pair maps are already up to date when it returns.
std::vector<PendingContactEvent> PhysicsWorldImpl::CollectEvents() {
    std::map<uint64_t, ContactPair> triggers, collisions;
    for (b2Contact* ct = world.GetContactList(); ct; ct = ct->GetNext()) {
        // Box2D creates a contact as soon as bounding boxes overlap, so its existence alone does
        // not mean the shapes touch.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* ca = Reported(ct->GetFixtureA());
        Collider2D* cb = Reported(ct->GetFixtureB());
        if (!ca || !cb || ca == cb) continue;
        uint64_t key = PairKey(ca->m_id, cb->m_id);
        auto it = collisions.find(key);
        // Several fixtures of the same two colliders may touch; their contacts share one pair, and
        // the points are collected in it.
        if (it == collisions.end()) it = collisions.emplace(key, MakePair(*ca, *cb)).first;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        const b2Manifold* m = ct->GetManifold();
        // Normals of the pair point from its lower id to its higher id.
        float sign = ca->m_id < cb->m_id ? 1.0f : -1.0f;
        for (int i = 0; i < m->pointCount; ++i) {
            ContactPoint2D p;
            p.point = ToGlm(wm.points[i]);
            // Box2D's normal runs from fixture A to fixture B, an order that need not follow the
            // ids; the sign turns it where the two disagree.
            p.normal = ToGlm(wm.normal) * sign;
            p.separation = wm.separations[i];
            p.normalImpulse = m->points[i].normalImpulse;
            p.tangentImpulse = m->points[i].tangentImpulse;
            it->second.contacts.push_back(p);
        }
    }
    FindTriggerPairs(triggers);

    std::vector<PendingContactEvent> events;
    // Keys missing from the new map are exits, keys missing from the old map are enters, and the
    // rest are stays. Old keys {1,2} and new keys {2,3} give exit 1, stay 2, enter 3.
    auto diff = [&](std::map<uint64_t, ContactPair>& old, std::map<uint64_t, ContactPair>& now, ContactEvent enter,
                    ContactEvent stay, ContactEvent exit, std::vector<PendingContactEvent>& exits,
                    std::vector<PendingContactEvent>& enters, std::vector<PendingContactEvent>& stays) {
        for (auto& [key, pair] : old) {
            // A pair whose enter was not delivered gets no exit either, so handlers do not see an
            // end without a beginning.
            if (now.count(key) || !pair.announced) continue;
            ContactPair gone = pair;
            gone.contacts.clear();
            exits.push_back({exit, std::move(gone)});
        }
        for (auto& [key, pair] : now) {
            auto before = old.find(key);
            if (before == old.end()) {
                enters.push_back({enter, pair});
            } else {
                // The new map replaces the old one below, so the flag has to move over or the
                // later exit would be dropped.
                pair.announced = before->second.announced;
                stays.push_back({stay, pair});
            }
        }
        old = std::move(now);
    };
    std::vector<PendingContactEvent> exits, enters, stays;
    diff(triggerPairs, triggers, ContactEvent::TriggerEnter, ContactEvent::TriggerStay, ContactEvent::TriggerExit, exits, enters, stays);
    diff(collisionPairs, collisions, ContactEvent::CollisionEnter, ContactEvent::CollisionStay, ContactEvent::CollisionExit, exits,
         enters, stays);
    // Leaving before entering, so a report that moves from one area to the next reads in that order.
    for (auto* list : {&exits, &enters, &stays})
        for (auto& e : *list) events.push_back(std::move(e));
    return events;
}

// Ends the collider's pairs at once instead of at the next step. The pairs are erased before the
// handlers run, so these already find them gone.
void PhysicsWorldImpl::ReportRemoval(Collider2D& c) {
    std::vector<PendingContactEvent> events;
    auto take = [&](std::map<uint64_t, ContactPair>& pairs, ContactEvent exit) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            uint64_t key = it->first;
            // The key holds one id in each 32-bit half, and the collider may be in either.
            if (static_cast<uint32_t>(key >> 32) == c.m_id || static_cast<uint32_t>(key) == c.m_id) {
                it->second.contacts.clear();
                if (it->second.announced) events.push_back({exit, std::move(it->second)});
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    };
    take(triggerPairs, ContactEvent::TriggerExit);
    take(collisionPairs, ContactEvent::CollisionExit);
    if (events.empty()) return;
    Engine* engine = Engine::CurrentOrNull();
    // Handlers are called only while the engine is playing; the pairs have been removed in any
    // case.
    if (!engine || !engine->IsPlaying()) return;
    Deliver(events);
}

// Calls the handlers for each event, first on the side of the lower id, then on the other.
// Handlers may destroy objects, end pairs or unregister colliders, so references and pairs are
// checked again before each call.
void PhysicsWorldImpl::Deliver(const std::vector<PendingContactEvent>& events) {
    std::vector<Ref<Component>> receivers;
    for (const PendingContactEvent& e : events) {
        bool exit = e.kind == ContactEvent::TriggerExit || e.kind == ContactEvent::CollisionExit;
        bool trigger = e.kind == ContactEvent::TriggerEnter || e.kind == ContactEvent::TriggerStay || e.kind == ContactEvent::TriggerExit;
        auto& pairs = trigger ? triggerPairs : collisionPairs;
        // A handler may have ended the pair (and reported its exit) earlier in this batch.
        auto live = [&] { return exit || pairs.count(e.pair.key) > 0; };
        if (e.kind == ContactEvent::TriggerEnter || e.kind == ContactEvent::CollisionEnter) {
            auto it = pairs.find(e.pair.key);
            if (it == pairs.end()) continue;
            // Set before the first handler runs, so that a removal from within that handler still
            // produces the matching exit.
            it->second.announced = true;
        }
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider2D>& selfRef = side == 0 ? e.pair.a : e.pair.b;
            const Ref<Collider2D>& otherRef = side == 0 ? e.pair.b : e.pair.a;
            Collider2D* self = selfRef.Get();
            // An exit is delivered even if the other collider is gone, so exit handlers must be
            // ready for a null collider.
            if (!self || (!otherRef.Get() && !exit) || !live()) continue;
            Rigidbody2D* selfBody = (side == 0 ? e.pair.bodyA : e.pair.bodyB).Get();

            receivers.clear();
            Node* node = self->GetNode();
            // The components are copied into a list first, because a handler that adds or removes
            // one would disturb a walk over the node's own container.
            for (auto& comp : node->Components()) receivers.emplace_back(comp.get());
            // The rigidbody's node hears about contacts of its child colliders too; the comparison
            // prevents a double call when both share a node.
            if (selfBody && selfBody->GetNode() != node)
                for (auto& comp : selfBody->GetNode()->Components()) receivers.emplace_back(comp.get());

            Collision2D collision;
            if (!trigger) {
                collision.otherCollider = self;
                collision.rigidbody = (side == 0 ? e.pair.bodyB : e.pair.bodyA).Get();
                collision.otherRigidbody = selfBody;
                glm::vec2 vSelf = side == 0 ? e.pair.velocityA : e.pair.velocityB;
                glm::vec2 vOther = side == 0 ? e.pair.velocityB : e.pair.velocityA;
                // Movement of the other as seen from the receiver: with self at (2,0) and other at
                // (-1,0) it is (-3,0).
                collision.relativeVelocity = vOther - vSelf;
                collision.contacts = e.pair.contacts;
                // Seen from the receiver: the normal points from the other collider towards it.
                if (side == 0)
                    for (auto& p : collision.contacts) p.normal = -p.normal;
            }
            for (auto& ref : receivers) {
                // A reference that no longer yields a component casts to null and is skipped just
                // like a component that handles no collisions.
                auto* handler = dynamic_cast<ICollisionHandler2D*>(ref.Get());
                if (!handler) continue;
                // Earlier handlers may have destroyed either side or ended the pair.
                Collider2D* other = otherRef.Get();
                if (!selfRef.Get() || (!other && !exit) || !live()) break;
                collision.collider = other;
                switch (e.kind) {
                    case ContactEvent::TriggerEnter: handler->OnTriggerEnter2D(other); break;
                    case ContactEvent::TriggerStay: handler->OnTriggerStay2D(other); break;
                    case ContactEvent::TriggerExit: handler->OnTriggerExit2D(other); break;
                    case ContactEvent::CollisionEnter: handler->OnCollisionEnter2D(collision); break;
                    case ContactEvent::CollisionStay: handler->OnCollisionStay2D(collision); break;
                    case ContactEvent::CollisionExit: handler->OnCollisionExit2D(collision); break;
                }
            }
        }
    }
}

// PhysicsWorld ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<PhysicsWorldImpl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

// Each mode is tied to one phase and its own time step, so at most one of the two steps runs per
// phase. Under another mode no step starts here.
void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Physics && m_mode == SimulationMode2D::FixedUpdate) Simulate(Time::fixedDeltaTime());
    else if (phase == FramePhase::AfterUpdate && m_mode == SimulationMode2D::Update) Simulate(Time::deltaTime());
}

glm::vec2 PhysicsWorld::gravity() const { return ToGlm(m_impl->world.GetGravity()); }
void PhysicsWorld::SetGravity(const glm::vec2& value) {
    m_impl->world.SetGravity(ToB2(value));
    // Gravity does not act on sleeping bodies, so without waking them a new value would go
    // unnoticed by everything at rest.
    for (b2Body* b = m_impl->world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld::SetIterations(int velocity, int position) {
    m_velocityIterations = std::max(1, velocity);
    m_positionIterations = std::max(1, position);
}

// Performs one full step and delivers its events; true means the step took place.
bool PhysicsWorld::Simulate(float dt) {
    auto& im = *m_impl;
    // The negated comparison also refuses NaN. The flags refuse a call from inside a handler,
    // which would change the pair maps while events of the last step are still being delivered.
    if (!(dt > 0.0f) || im.stepping || im.delivering) return false;
    std::vector<PendingContactEvent> events;
    {
        // The inner block ends before delivery, so handlers run with this flag cleared and Box2D
        // unlocked and can change the world, but not step it.
        FlagScope scope(im.stepping);
        im.Sync();
        im.PreStep(dt);
        im.world.Step(dt, m_velocityIterations, m_positionIterations);
        im.PostStep();
        ++m_stepCount;
        events = im.CollectEvents();
    }
    FlagScope scope(im.delivering);
    im.Deliver(events);
    return true;
}

void PhysicsWorld::SyncTransforms() { m_impl->Sync(); }

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    uint64_t key = PhysicsWorldImpl::PairKey(a.m_id, b.m_id);
    bool had = m_impl->ignoredPairs.count(key) > 0;
    // Nothing is refiltered or woken when the state stays the same.
    if (had == ignore) return;
    if (ignore) m_impl->ignoredPairs.insert(key);
    else m_impl->ignoredPairs.erase(key);
    m_impl->Refilter(a);
    m_impl->Refilter(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return m_impl->ignoredPairs.count(PhysicsWorldImpl::PairKey(a.m_id, b.m_id)) > 0;
}

// Sets or clears both directions, as ShouldInteract reads one mask of the two. If both layers are
// the same, the same bit is written twice, which does no harm.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    uint32_t* masks = m_impl->layerMasks;
    if (ignore) {
        masks[layerA] &= ~(1u << layerB);
        masks[layerB] &= ~(1u << layerA);
    } else {
        masks[layerA] |= 1u << layerB;
        masks[layerB] |= 1u << layerA;
    }
    m_impl->RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return ((m_impl->layerMasks[layerA] >> layerB) & 1u) == 0;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return m_impl->layerMasks[layer];
}

// Takes over the mask bit by bit and mirrors each bit into the other layer's mask. With layer 3
// and mask 2, layer 3 meets layer 1 alone, and bit 3 is cleared in the masks of all layers but 1.
void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
    CheckLayer(layer);
    // The matrix stays symmetric, as pairs are tested from either side.
    for (int other = 0; other < 32; ++other) {
        bool on = ((mask >> other) & 1u) != 0;
        if (on) {
            m_impl->layerMasks[layer] |= 1u << other;
            m_impl->layerMasks[other] |= 1u << layer;
        } else {
            m_impl->layerMasks[layer] &= ~(1u << other);
            m_impl->layerMasks[other] &= ~(1u << layer);
        }
    }
    m_impl->RefilterAll();
}

// Answers from the pairs of the last step and does no new test, so a move made since then shows
// after the next Simulate. Pieces of a composite are recorded under the composite's id.
bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    uint64_t key = PhysicsWorldImpl::PairKey(a.m_id, b.m_id);
    return m_impl->triggerPairs.count(key) > 0 || m_impl->collisionPairs.count(key) > 0;
}

// Walks both pair maps for a partner whose layer is in the mask. Pairs with a destroyed side are
// passed over, and a layer outside 0..31 matches no mask.
bool PhysicsWorld::IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const {
    for (auto* pairs : {&m_impl->triggerPairs, &m_impl->collisionPairs}) {
        for (auto& [key, pair] : *pairs) {
            Collider2D* a = pair.a.Get();
            Collider2D* b = pair.b.Get();
            if (!a || !b) continue;
            Collider2D* other = a == &collider ? b : (b == &collider ? a : nullptr);
            if (!other) continue;
            int layer = other->GetNode()->Layer();
            if (layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u)) return true;
        }
    }
    return false;
}

// Includes the static bodies made for colliders that hang on no rigidbody.
int PhysicsWorld::BodyCount() const { return m_impl->world.GetBodyCount(); }

// Counts fixtures, not colliders: one collider may add several, or none if its shapes were
// degenerate.
int PhysicsWorld::ShapeCount() const {
    int n = 0;
    for (const b2Body* b = m_impl->world.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// Just lists the component; its Box2D body is made by the next sync. Registering twice has no
// effect.
void PhysicsWorld::Register(Rigidbody2D* body) {
    auto& list = m_impl->bodies;
    if (std::find(list.begin(), list.end(), body) != list.end()) return;
    list.push_back(body);
    m_impl->knownBodies.insert(body);
    body->m_world = this;
    body->m_massDirty = true;
}

// Removes the Box2D body and pending moves but leaves the component in knownBodies with its world
// pointer, so it can register again. Forget ends that link.
void PhysicsWorld::Unregister(Rigidbody2D* body) {
    auto& list = m_impl->bodies;
    auto it = std::find(list.begin(), list.end(), body);
    if (it == list.end()) return;
    m_impl->DestroyBody(*body);
    list.erase(it);
    body->m_hasMovePosition = body->m_hasMoveRotation = false;
}

// The id entry lets fixtures be traced back to this collider. Its fixtures are built at the next
// sync, which the dirty flag makes sure of.
void PhysicsWorld::Register(Collider2D* collider) {
    if (collider->m_registered) return;
    m_impl->colliders.push_back(collider);
    m_impl->byId[collider->m_id] = collider;
    m_impl->knownColliders.insert(collider);
    collider->m_world = this;
    collider->m_registered = true;
    collider->m_shapeDirty = true;
}

// Takes the collider and its fixtures out of the world, with exit events if report is set.
// Reporting comes last, so that handlers meet a world in which the collider is already gone.
void PhysicsWorld::Unregister(Collider2D* collider, bool report) {
    if (!collider->m_registered) return;
    auto& im = *m_impl;
    // Whatever it carried for a composite goes back to the colliders, which stand alone again.
    for (Collider2D* c : im.colliders) {
        if (c->m_compositeUsed != collider) continue;
        // Must happen while the composite's body still exists, since that is where these fixtures
        // are.
        im.DestroyFixtures(*c);
        c->m_compositeUsed = nullptr;
        c->m_shapeDirty = true;
    }
    im.DestroyFixtures(*collider);
    im.DestroyOwnBody(*collider);
    im.colliders.erase(std::find(im.colliders.begin(), im.colliders.end(), collider));
    im.byId.erase(collider->m_id);
    collider->m_registered = false;
    collider->m_attached = nullptr;
    collider->m_compositeUsed = nullptr;
    if (report) {
        im.ReportRemoval(*collider);
    } else {
        // The silent variant drops the collider's pairs without telling anyone.
        for (auto* pairs : {&im.triggerPairs, &im.collisionPairs})
            for (auto it = pairs->begin(); it != pairs->end();) {
                if (static_cast<uint32_t>(it->first >> 32) == collider->m_id || static_cast<uint32_t>(it->first) == collider->m_id)
                    it = pairs->erase(it);
                else
                    ++it;
            }
    }
}

// Cuts each link between world and collider, without events. Besides unregistering, it drops the
// ignored pairs with this id and the entry that would make the world's destructor write to the
// collider.
void PhysicsWorld::Forget(Collider2D* collider) {
    Unregister(collider, false);
    auto& ignored = m_impl->ignoredPairs;
    for (auto it = ignored.begin(); it != ignored.end();) {
        if (static_cast<uint32_t>(*it >> 32) == collider->m_id || static_cast<uint32_t>(*it) == collider->m_id) it = ignored.erase(it);
        else ++it;
    }
    m_impl->knownColliders.erase(collider);
    collider->m_world = nullptr;
}

void PhysicsWorld::Forget(Rigidbody2D* body) {
    Unregister(body);
    // Unregister returns early for a rigidbody that is not listed, so colliders are checked here
    // once more for a pointer to it.
    for (Collider2D* c : m_impl->colliders)
        if (c->m_attached == body) c->m_attached = nullptr;
    m_impl->knownBodies.erase(body);
    body->m_world = nullptr;
}

}  // namespace Platform
