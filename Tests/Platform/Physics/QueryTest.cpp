/*
 * Asks the physics world for rays, overlaps and distances and compares the answers with layouts
 * simple enough to work out by hand. Each test places a few boxes and circles, usually along the x
 * axis, then varies one thing at a time: distance, layer, trigger flag, depth or placement. Most
 * queries run without any engine step, so they depend on collider changes being visible at once.
 * The query settings changed along the way stay in force for the rest of that test.
 */
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "PhysicsTestSupport.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

class Queries : public PhysicsTestBase {};

// Three unit boxes on the x axis: one behind the origin, a near one and a far one.
struct Row {
    BoxCollider2D* behind;
    BoxCollider2D* near;
    BoxCollider2D* far;
};
Row MakeRow() {
    // The boxes cover x -3.5 to -2.5, 2.5 to 3.5 and 5.5 to 6.5, which leaves the origin free.
    return {MakeBox("behind", {-3, 0}, {1, 1}), MakeBox("near", {3, 0}, {1, 1}), MakeBox("far", {6, 0}, {1, 1})};
}

}  // namespace

TEST_F(Queries, RayHitsTheNearestColliderWithPointNormalAndDistance) {
    Row row = MakeRow();
    // The direction has length 2 on purpose: only its heading counts. The face at x 2.5 is at
    // distance 2.5, which is 0.25 of the full 10.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, row.near);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);
    EXPECT_EQ(hit.GetNode(), row.near->GetNode());

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    // Sorted from near to far, and the box behind the origin is not among them.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, row.near);
    EXPECT_EQ(all[1].collider, row.far);
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-4f);
}

TEST_F(Queries, RayHonoursDistanceLayerMaskAndTriggerSettings) {
    Row row = MakeRow();
    // The near face is at 2.5, so a ray of 2.4 ends just short of it and one of 2.6 reaches it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 2.6f).collider, row.near);

    row.near->GetNode()->SetLayer(8);
    // The mask with bit 8 cleared lets the ray pass through the near box to the far one; the mask
    // with only bit 8 stops at the near one.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, ~(1u << 8)).collider, row.far);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1u << 8).collider, row.near);
    // The default mask leaves out the ignore-raycast layer.
    row.near->GetNode()->SetLayer(2);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, row.far);
    // Back on layer 0, so that the checks below depend on the trigger flag alone.
    row.near->GetNode()->SetLayer(0);

    row.near->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, row.near);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, row.far);
    std::vector<RaycastHit2D> hits;
    // A filter brings its own trigger choice: NoFilter still finds the trigger although the global
    // setting is now off.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, ContactFilter2D::NoFilter(), hits), 2);
    // The list is replaced rather than appended to: after two hits from the call above, the far
    // box is now the first and only entry.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, ContactFilter2D{}, hits), 1);
    EXPECT_EQ(hits[0].collider, row.far);
}

TEST_F(Queries, RayStartingInsideAColliderReportsItAtDistanceZero) {
    Row row = MakeRow();
    // x 3.2 lies within the near box. There is no surface to take a normal from, so the result is
    // the start point with a normal facing back along the ray.
    RaycastHit2D hit = Physics2D::Raycast({3.2f, 0}, {1, 0});
    EXPECT_EQ(hit.collider, row.near);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, glm::vec2(3.2f, 0));
    EXPECT_EQ(hit.normal, glm::vec2(-1, 0));
    // A ray without direction is a point test.
    EXPECT_EQ(Physics2D::Raycast({6.1f, 0.2f}, {0, 0}).collider, row.far);
    // x 4.5 is in the gap between the near box, ending at 3.5, and the far one, starting at 5.5.
    EXPECT_FALSE(Physics2D::Raycast({4.5f, 0}, {0, 0}));

    // With this off, the box around the start is skipped and the ray goes on to the next one.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({3.2f, 0}, {1, 0}).collider, row.far);
}

TEST_F(Queries, OverlapsFollowTheirFilters) {
    // Layer 0 box, layer 8 circle, a trigger box, and a box on the ignore-raycast layer.
    MakeBox("plain", {0, 0}, {2, 2});
    auto* round = MakeCircle("round", {3, 0}, 1);
    round->GetNode()->SetLayer(8);
    MakeBox("sensor", {6, 0}, {2, 2}, true);
    auto* hidden = MakeBox("hidden", {9, 0}, {2, 2});
    hidden->GetNode()->SetLayer(2);

    // One query with its expected names in result order. The radius matters only when circle is
    // set.
    struct Case {
        const char* what;
        bool circle;
        glm::vec2 at;
        float radius;
        ContactFilter2D filter;
        std::vector<std::string> expected;
    };
    ContactFilter2D all = ContactFilter2D::NoFilter();
    ContactFilter2D solid;  // the default filter leaves triggers out
    ContactFilter2D layer8 = ContactFilter2D::NoFilter();
    layer8.SetLayerMask(1u << 8);
    // Plain covers x -1 to 1, round 2 to 4, sensor 5 to 7 and hidden 8 to 10. A circle at 1.5 with
    // radius 0.6 spans 0.9 to 2.1 and touches two; at 4.5, radius 0.4 fits between 4 and 5 while
    // 0.7 does not. In the round one, (0.6, 0.6) from the centre is 0.85 away and inside, (0.8,
    // 0.8) is 1.13 away and outside.
    const std::vector<Case> cases = {
        {"point in a box", false, {0.9f, 0.9f}, 0, all, {"plain"}},
        {"point just outside a box", false, {1.05f, 0}, 0, all, {}},
        {"point in a circle", false, {3.6f, 0.6f}, 0, all, {"round"}},
        {"point in the circle's box corner", false, {3.8f, 0.8f}, 0, all, {}},
        {"point in a trigger", false, {6, 0}, 0, all, {"sensor"}},
        {"point in a trigger, triggers left out", false, {6, 0}, 0, solid, {}},
        {"point on the wrong layer", false, {0, 0}, 0, layer8, {}},
        {"point on the ignore-raycast layer", false, {9, 0}, 0, all, {"hidden"}},
        {"circle over two", true, {1.5f, 0}, 0.6f, all, {"plain", "round"}},
        {"circle over two, one layer", true, {1.5f, 0}, 0.6f, layer8, {"round"}},
        {"circle between", true, {4.5f, 0}, 0.4f, all, {}},
        {"circle over circle and trigger", true, {4.5f, 0}, 0.7f, all, {"round", "sensor"}},
        {"circle over circle and trigger, no triggers", true, {4.5f, 0}, 0.7f, solid, {"round"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Collider2D*> found;
        if (c.circle) Physics2D::OverlapCircle(c.at, c.radius, c.filter, found);
        else Physics2D::OverlapPoint(c.at, c.filter, found);
        EXPECT_EQ(Names(found), c.expected);
    }

    // The layer-mask forms use the default mask, which leaves out the ignore-raycast layer.
    EXPECT_EQ(Physics2D::OverlapPoint({9, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({9, 0}, Physics2D::AllLayers), hidden);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 0.6f, 1u << 8)), std::vector<std::string>{"round"});
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4.5f, 0}, {0.8f, 1}, 0)), std::vector<std::string>{});
    // Full sizes, not half: a width of 3.2 spans 2.9 to 6.1, while 0.8 above spans only 4.1 to
    // 4.9. The trigger is found here, as this form leaves triggers in by default.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4.5f, 0}, {3.2f, 1}, 0)), (std::vector<std::string>{"round", "sensor"}));
    // A thin upright box fits between plain and round; turned a quarter it reaches both.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {0.1f, 3}, 0)), std::vector<std::string>{});
    // The angle is in degrees. The long side now lies along x, from 0 to 3.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {0.1f, 3}, 90)), (std::vector<std::string>{"plain", "round"}));
    // Two opposite corners, here upper left and lower right; the area spans x 0.5 to 2.5.
    EXPECT_EQ(Names(Physics2D::OverlapAreaAll({0.5f, 0.5f}, {2.5f, -0.5f})), (std::vector<std::string>{"plain", "round"}));
}

// A smaller z is nearer. The boxes are created as back, front, middle, so creation order would
// give a different answer.
TEST_F(Queries, SingleOverlapResultIsTheColliderNearestTheCamera) {
    auto* back = MakeBox("back", {0, 0}, {2, 2});
    back->GetNode()->SetPosition({0, 0, 5});
    auto* front = MakeBox("front", {0, 0}, {2, 2});
    front->GetNode()->SetPosition({0, 0, -1});
    MakeBox("middle", {0, 0}, {2, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"front", "middle", "back"}));
    // The depth range 0 to 10 drops the front box at z -1 and keeps the middle one right on its
    // lower end.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers, 0, 10)), (std::vector<std::string>{"middle", "back"}));
}

TEST_F(Queries, QueriesSeeNewAndMovedCollidersWithoutAStep) {
    auto* box = MakeBox("box", {0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);

    box->GetNode()->SetPosition({5, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 5}), box);

    // The node's lossy scale scales the shape, here through a parent.
    Node* parent = MakeNode("parent", {0, 0});
    parent->SetLocalScale({2, 3, 1});
    // With false the local pose is kept instead of the world pose; the next line then puts the box
    // at the parent's origin.
    box->GetNode()->SetParent(parent, false);
    box->GetNode()->SetLocalPosition({0, 0, 0});
    // Scale (2, 3) turns the unit box into one with half sizes 1 and 1.5, so this point is inside
    // and x 1.1 is not.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 1.4f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);

    // A turned parent turns the offset box with it.
    parent->SetLocalScale({1, 1, 1});
    parent->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The offset (2, 0) turned by 90 degrees lands at (0, 2).
    box->SetOffset({2, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 2.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);

    box->SetSize({4, 1});
    // The long side now points up, so the box reaches from y 0 to 4.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3.9f}), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    // A disabled collider has no shapes, which leaves its bounds with zero extents.
    EXPECT_EQ(box->bounds().extents, glm::vec3(0.0f));
}

TEST_F(Queries, ColliderOverlapsListOthersButNeverItself) {
    auto* card = MakeBox("card", {0, 0}, {2, 1});
    auto* left = MakeBox("left", {-1.2f, 0}, {1, 1});
    auto* right = MakeCircle("right", {1.3f, 0}, 0.5f, true);
    MakeBox("away", {5, 0}, {1, 1});

    std::vector<Collider2D*> found;
    // The card covers x -1 to 1. Both left, ending at -0.7, and right, starting at 0.8, overlap
    // it, but right is a trigger and the default filter drops it.
    EXPECT_EQ(card->OverlapCollider(ContactFilter2D{}, found), 1);
    EXPECT_EQ(Names(found), std::vector<std::string>{"left"});
    EXPECT_EQ(Physics2D::OverlapCollider(*card, ContactFilter2D::NoFilter(), found), 2);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"left", "right"}));
    EXPECT_TRUE(card->OverlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(card->OverlapPoint({1.1f, 0}));

    ColliderDistance2D d = Physics2D::Distance(*left, *right);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    // Gap between x -0.7 and 0.8, less the box's contact skin.
    EXPECT_NEAR(d.distance, 1.5f, 0.02f);
    // The normal points from the first collider towards the second.
    EXPECT_NEAR(d.normal.x, 1.0f, 1e-4f);
    EXPECT_TRUE(card->Distance(*left).isOverlapped);
}

TEST_F(Queries, CollidersOfUnsimulatedBodiesAreInvisible) {
    auto* box = MakeBox("box", {0, 0}, {1, 1});
    Rigidbody2D* rb = AddBody(box, RigidbodyType2D::Dynamic);
    rb->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}));
    // Half a second passes, yet an unsimulated body gets no gravity.
    engine.Step(30);
    EXPECT_EQ(box->GetNode()->Position().y, 0.0f);
    rb->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    engine.Step(30);
    // Thirty steps of free fall give 9.81 * (30 * 31 / 2) / 3600, about 1.27.
    EXPECT_LT(box->GetNode()->Position().y, -1.0f);
}
