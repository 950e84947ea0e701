// Ray casts, overlap tests and distances of the physics world.
#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/PhysicsWorldImpl.h"

namespace Platform {

namespace {

// Rays without an end stop here; far beyond any scene, near enough for float fractions.
constexpr float kMaxRayLength = 1e5f;

// Depth exists in the node alone, as the physics body is flat; a change of z therefore counts at
// once, without a sync.
float Depth(const Collider2D& c) { return c.GetNode()->Position().z; }

// A collider built from several fixtures is found once per fixture, and this keeps it to one
// entry. The search is linear in the results so far.
void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

// Depths are read once per collider before the sort. The id breaks ties, so the order does not
// depend on how Box2D walks its tree: (z 0, id 7), (z -1, id 9), (z 0, id 3) come out as ids 9, 3,
// 7.
void PhysicsWorldImpl::SortByDepth(std::vector<Collider2D*>& results) const {
    std::vector<std::pair<float, Collider2D*>> keyed;
    for (Collider2D* c : results) keyed.emplace_back(Depth(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Id() < b.second->Id();
    });
    for (size_t i = 0; i < keyed.size(); ++i) results[i] = keyed[i].second;
}

// Finds candidates by bounding box, then tests the exact shapes. It appends to out and neither
// syncs, clears nor sorts, so the caller has to sync and clear before and sort after.
void PhysicsWorldImpl::QueryShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& out) {
    struct Query final : b2QueryCallback {
        PhysicsWorldImpl* impl;
        const b2Shape* shape;
        b2Transform xf;
        const ContactFilter2D* filter;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = impl->Reported(f);
            // The filter sees the reported collider, which for a piece of a composite is the
            // composite. Returning true goes on to the next fixture; false would end the whole
            // query here.
            if (!c || !filter->Accepts(*c)) return true;
            if (b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) AddUnique(*out, c);
            return true;
        }
    };
    Query q;
    q.impl = this;
    q.shape = &shape;
    q.xf = xf;
    q.filter = &filter;
    q.out = &out;
    b2AABB aabb;
    // Child index 0 is enough because the fixtures are built from polygons, circles and single
    // edges, which have one child each.
    shape.ComputeAABB(&aabb, xf, 0);
    world.QueryAABB(&q, aabb);
}

int PhysicsWorld::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance, const ContactFilter2D& filter,
                          std::vector<RaycastHit2D>& results) {
    auto& im = *m_impl;
    // Carries node moves made since the last step into the bodies; without it the ray would meet
    // colliders at their old places.
    im.Sync();
    results.clear();
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction this short counts as none. No ray is cast then, and just the test of the origin
    // further down can add hits.
    glm::vec2 dir = len > 1e-12f ? direction / len : glm::vec2(0.0f);
    // NaN becomes zero and Infinity is cut to the cap; an infinite length would make the end point
    // infinite or NaN. A zero or negative length fails the next test.
    float rayLength = std::min(std::isnan(distance) ? 0.0f : distance, kMaxRayLength);

    if (len > 1e-12f && rayLength > 0.0f) {
        struct Ray final : b2RayCastCallback {
            PhysicsWorldImpl* impl;
            const ContactFilter2D* filter;
            std::vector<RaycastHit2D>* hits;
            float length;
            // The return value steers Box2D: -1 passes over this fixture and 1 continues with the
            // full ray. Returning the fraction would shorten the ray and lose the colliders behind
            // this one.
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                Collider2D* c = impl->Reported(f);
                if (!c || !filter->Accepts(*c)) return -1.0f;
                // One hit per collider: the nearest of its pieces.
                for (auto& h : *hits) {
                    if (h.collider != c) continue;
                    if (fraction < h.fraction) {
                        h.point = ToGlm(point);
                        h.normal = ToGlm(normal);
                        h.fraction = fraction;
                        h.distance = fraction * length;
                    }
                    return 1.0f;
                }
                RaycastHit2D hit;
                hit.collider = c;
                hit.point = ToGlm(point);
                hit.normal = ToGlm(normal);
                hit.fraction = fraction;
                // The fraction refers to the ray after the cap, so a ray of length 10 hit at 0.25
                // gives a distance of 2.5.
                hit.distance = fraction * length;
                hits->push_back(hit);
                return 1.0f;
            }
        };
        Ray ray;
        ray.impl = &im;
        ray.filter = &filter;
        ray.hits = &results;
        ray.length = rayLength;
        im.world.RayCast(&ray, ToB2(origin), ToB2(origin + dir * rayLength));
    }
    // Adds colliders that hold the origin, even when no ray was cast. A collider the ray has also
    // hit gets its entry overwritten, which keeps one hit per collider.
    if (m_queriesStartInColliders) {
        std::vector<Collider2D*> inside;
        OverlapPoint(origin, filter, inside);
        for (Collider2D* c : inside) {
            auto it = std::find_if(results.begin(), results.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
            if (it == results.end()) it = results.insert(results.end(), RaycastHit2D{});
            it->collider = c;
            it->point = origin;
            // There is no surface normal at a point inside, so the hit faces back along the ray;
            // without a direction this is zero.
            it->normal = -dir;
            it->fraction = 0;
            it->distance = 0;
        }
    }
    // Done in one pass for hits from both sources. The pointer is null for a collider that hangs
    // on no rigidbody.
    for (auto& h : results) h.rigidbody = h.collider->m_attached;
    // Ties are common here, since every collider holding the origin has distance 0; they go by
    // depth, then by id.
    std::stable_sort(results.begin(), results.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        float za = Depth(*a.collider), zb = Depth(*b.collider);
        if (za != zb) return za < zb;
        return a.collider->Id() < b.collider->Id();
    });
    return static_cast<int>(results.size());
}

// Tests a point with a small tolerance for polygons, so a point on an edge is not lost to
// rounding: for a face at x = 1, 1.000005 is inside and 1.0001 is outside. Other shapes use
// Box2D's own test, by which an edge contains no point.
bool FixtureHolds(const b2Fixture& fixture, const b2Vec2& point) {
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() != b2Shape::e_polygon) return fixture.TestPoint(point);
    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
    // The polygon's normals and corners are in body space, so the point is moved there instead of
    // moving each corner out.
    const b2Vec2 local = b2MulT(fixture.GetBody()->GetTransform(), point);
    constexpr float kHair = 1e-5f;
    for (int32 i = 0; i < polygon->m_count; ++i)
        if (b2Dot(polygon->m_normals[i], local - polygon->m_vertices[i]) > kHair) return false;
    return true;
}

int PhysicsWorld::OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    auto& im = *m_impl;
    im.Sync();
    results.clear();
    struct Query final : b2QueryCallback {
        PhysicsWorldImpl* impl;
        b2Vec2 point;
        const ContactFilter2D* filter;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = impl->Reported(f);
            if (c && filter->Accepts(*c) && FixtureHolds(*f, point)) AddUnique(*out, c);
            return true;
        }
    };
    Query q;
    q.impl = &im;
    q.point = ToB2(point);
    q.filter = &filter;
    q.out = &results;
    b2AABB aabb;
    // The search box reaches as far as the tolerance in FixtureHolds, so a fixture that would pass
    // that test is among the candidates.
    aabb.lowerBound = q.point - b2Vec2(1e-5f, 1e-5f);
    aabb.upperBound = q.point + b2Vec2(1e-5f, 1e-5f);
    im.world.QueryAABB(&q, aabb);
    im.SortByDepth(results);
    return static_cast<int>(results.size());
}

int PhysicsWorld::OverlapCircle(const glm::vec2& center, float radius, const ContactFilter2D& filter,
                                std::vector<Collider2D*>& results) {
    m_impl->Sync();
    results.clear();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A negative radius is treated as zero, which leaves a single point.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf;
    xf.SetIdentity();
    m_impl->QueryShape(circle, xf, filter, results);
    m_impl->SortByDepth(results);
    return static_cast<int>(results.size());
}

int PhysicsWorld::OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results) {
    m_impl->Sync();
    results.clear();
    b2PolygonShape box;
    // Half extents are taken from the absolute size, with a floor that keeps a flat box from
    // collapsing into a degenerate polygon: (-4, 0) gives 2 and 0.00001.
    float hx = std::max(std::abs(size.x) * 0.5f, 1e-5f), hy = std::max(std::abs(size.y) * 0.5f, 1e-5f);
    box.SetAsBox(hx, hy);
    // The query box has no skin: touching is not overlapping.
    box.m_radius = 0;
    b2Transform xf(ToB2(center), b2Rot(angleDegrees * 3.14159265358979323846f / 180.0f));
    m_impl->QueryShape(box, xf, filter, results);
    m_impl->SortByDepth(results);
    return static_cast<int>(results.size());
}

// Collects what overlaps the collider's own fixtures, testing each of them in turn. An
// unregistered collider has none and gives an empty result.
int PhysicsWorld::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    auto& im = *m_impl;
    im.Sync();
    results.clear();
    if (!collider.m_registered) return 0;
    // A collider taken by a composite is tested by its own pieces but never reports the composite.
    const Collider2D& self = collider.m_compositeUsed ? static_cast<const Collider2D&>(*collider.m_compositeUsed) : collider;
    std::vector<b2Fixture*> fixtures;
    if (collider.m_compositeUsed) fixtures = collider.m_fixtures;
    else im.ForEachFixture(collider, [&](b2Fixture* f) { fixtures.push_back(f); });

    struct Query final : b2QueryCallback {
        PhysicsWorldImpl* impl;
        const Collider2D* self;
        b2Fixture* fixture;
        const ContactFilter2D* filter;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            // Pieces on one body move as one, so colliders sharing a rigidbody do not report each
            // other.
            if (f->GetBody() == fixture->GetBody()) return true;
            Collider2D* c = impl->Reported(f);
            if (!c || c == self || !filter->Accepts(*c)) return true;
            if (b2TestOverlap(fixture->GetShape(), 0, f->GetShape(), 0, fixture->GetBody()->GetTransform(), f->GetBody()->GetTransform()))
                AddUnique(*out, c);
            return true;
        }
    };
    Query q;
    q.impl = &im;
    q.self = &self;
    q.filter = &filter;
    q.out = &results;
    for (b2Fixture* f : fixtures) {
        // Box2D removes the broad-phase proxies of a disabled body, and GetAABB needs one.
        if (!f->GetBody()->IsEnabled()) continue;
        q.fixture = f;
        im.world.QueryAABB(&q, f->GetAABB(0));
    }
    im.SortByDepth(results);
    return static_cast<int>(results.size());
}

// Compares each fixture of one collider with each of the other and keeps the closest pair, so the
// cost is the product of both counts. If either has no fixtures, isValid stays false.
ColliderDistance2D PhysicsWorld::Distance(const Collider2D& a, const Collider2D& b) {
    auto& im = *m_impl;
    im.Sync();
    ColliderDistance2D best;
    std::vector<b2Fixture*> fa, fb;
    im.ForEachFixture(a, [&](b2Fixture* f) { fa.push_back(f); });
    im.ForEachFixture(b, [&](b2Fixture* f) { fb.push_back(f); });
    for (b2Fixture* x : fa) {
        for (b2Fixture* y : fb) {
            b2DistanceInput in;
            in.proxyA.Set(x->GetShape(), 0);
            in.proxyB.Set(y->GetShape(), 0);
            in.transformA = x->GetBody()->GetTransform();
            in.transformB = y->GetBody()->GetTransform();
            // Measures between the outer surfaces instead of the cores: circles of radius 1 with
            // centres 5 apart give 3.
            in.useRadii = true;
            b2SimplexCache cache;
            // A count of zero tells b2Distance to start afresh; otherwise it would read the
            // uninitialised cache as a first guess.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (best.isValid && out.distance >= best.distance) continue;
            best.isValid = true;
            best.distance = out.distance;
            best.pointA = ToGlm(out.pointA);
            best.pointB = ToGlm(out.pointB);
        }
    }
    if (!best.isValid) return best;
    // The same limit b2TestOverlap applies to its distance, so tiny positive values count as
    // overlap and are then set to 0.
    best.isOverlapped = best.distance <= 10.0f * b2_epsilon;
    if (best.isOverlapped) best.distance = 0;
    glm::vec2 d = best.pointB - best.pointA;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // When both points coincide there is no direction to normalise, and the normal keeps its
    // default.
    if (len > 0) best.normal = d / len;
    return best;
}

}  // namespace Platform
