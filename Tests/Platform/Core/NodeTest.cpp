/*
 * Pins down how nodes form a tree, how poses pass down it, how Euler angles convert to rotations
 * and back, and how a RectTransform drives its node's local position. The tests that build nodes
 * first create an Engine on the stack, because a new root needs a scene to live in. Small fixtures
 * then build a known tree or a 200 x 100 canvas, and the expected values follow from that geometry
 * by hand. The Euler tests come before the layout ones and mostly call the conversion functions
 * directly.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include "CoreTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

using namespace Platform;
using CoreTest::Near;
using CoreTest::SameRotation;

namespace {

// a
// ├── b
// │   └── d
// └── c
struct SmallTree {
    // Members are initialised in declaration order, so a parent has to be declared above the nodes
    // that name it: b and c need a, and d needs b.
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    Node* c = Node::Create("c", a);
    Node* d = Node::Create("d", b);
};

// Lists direct children only, in sibling order, so a comparison checks both membership and order.
std::vector<std::string> ChildNames(const Node* n) {
    std::vector<std::string> out;
    for (int i = 0; i < n->ChildCount(); ++i) out.push_back(n->GetChild(i)->Name());
    return out;
}

}  // namespace

// Tree ------------------------------------------------------------------------------------------

TEST(NodeTree, FindFollowsRelativePaths) {
    Engine engine;
    SmallTree t;
    struct Case { const char* path; Node* expected; };
    // A path is walked one name at a time from the node itself. The empty path is the node, ".."
    // steps up and "." stays put. A single name matches direct children only, which is why "d" is
    // not found from a although "b/d" is.
    for (const Case& c : {Case{"b", t.b}, Case{"b/d", t.b->Find("d")}, Case{"c", t.c}, Case{"b/../c", t.c},
                          Case{"./b/d", t.d}, Case{"", t.a}, Case{"missing", nullptr}, Case{"b/missing", nullptr},
                          Case{"d", nullptr}}) {
        EXPECT_EQ(t.a->Find(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(t.d->Find("../../c"), t.c);
}

TEST(NodeTree, PathsParentsAndRoots) {
    Engine engine;
    SmallTree t;
    // The starting ancestor is left out of the path, while a null ancestor gives the full path
    // with the root's name in front.
    EXPECT_EQ(t.d->PathFrom(t.a), "b/d");
    EXPECT_EQ(t.d->PathFrom(nullptr), "a/b/d");
    EXPECT_EQ(t.d->PathFrom(t.c), "") << "c is not an ancestor of d";
    EXPECT_EQ(t.d->Root(), t.a);
    EXPECT_TRUE(t.d->IsChildOf(t.a));
    // A node counts as a child of itself here, so callers that want strict descent have to rule
    // out equality.
    EXPECT_TRUE(t.d->IsChildOf(t.d));
    EXPECT_FALSE(t.d->IsChildOf(t.c));
    EXPECT_EQ(t.d->GetScene(), engine.Scenes().GetActiveScene());
    // a has two children, so the valid indices are 0 and 1, and 2 is the first one past the end.
    EXPECT_THROW(t.a->GetChild(2), IndexOutOfRangeException);
    EXPECT_THROW(t.a->GetChild(-1), IndexOutOfRangeException);
}

TEST(NodeTree, SetParentRejectsCycles) {
    Engine engine;
    SmallTree t;
    // d lies below a through b, so hanging a under d would close a loop. A node as its own parent
    // is the shortest such loop.
    EXPECT_THROW(t.a->SetParent(t.d), InvalidOperationException);
    EXPECT_THROW(t.b->SetParent(t.b), InvalidOperationException);
    // The refused calls must leave both the parent link and the child order as they were.
    EXPECT_EQ(t.b->Parent(), t.a);
    EXPECT_EQ(ChildNames(t.a), (std::vector<std::string>{"b", "c"}));
}

TEST(NodeTree, SetParentMovesBetweenParentsAndRoots) {
    Engine engine;
    SmallTree t;
    t.d->SetParent(t.c);
    EXPECT_EQ(ChildNames(t.b), std::vector<std::string>{});
    EXPECT_EQ(ChildNames(t.c), std::vector<std::string>{"d"});
    // A null parent turns the node into a root of the scene, placed after the existing root a.
    t.b->SetParent(nullptr);
    EXPECT_EQ(t.b->Parent(), nullptr);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->GetRootNodes(), (std::vector<Node*>{t.a, t.b}));
    // This is legal only because d has already moved from b to c; in the starting tree d is below
    // b and the call would make a cycle.
    t.b->SetParent(t.d);
    EXPECT_EQ(t.b->PathFrom(nullptr), "a/c/d/b");
}

TEST(NodeTree, SiblingIndexReordersChildren) {
    Engine engine;
    Node* p = Node::Create("p");
    for (const char* n : {"0", "1", "2", "3"}) Node::Create(n, p);
    // The index is the place in the final list. Taking "3" out leaves 0, 1, 2, and putting it in
    // at 1 gives 0, 3, 1, 2.
    p->Find("3")->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"0", "3", "1", "2"}));
    p->Find("0")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"3", "1", "2", "0"}));
    p->Find("2")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"2", "3", "1", "0"}));
    // An index past the end is clamped to the last place instead of throwing, unlike GetChild.
    p->Find("3")->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"2", "1", "0", "3"}));
    EXPECT_EQ(p->Find("0")->GetSiblingIndex(), 2);
}

TEST(NodeTree, DetachChildrenKeepsWorldPositions) {
    Engine engine;
    Node* p = Node::Create("p");
    Node* c = Node::Create("c", p);
    p->SetLocalPosition({10, 0, 0});
    c->SetLocalPosition({1, 2, 0});
    // The parent only shifts by 10 along x, so the child's world position is (10 + 1, 2, 0), and
    // it has to read the same once the child is a root.
    p->DetachChildren();
    EXPECT_EQ(p->ChildCount(), 0);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_TRUE(Near(c->Position(), {11, 2, 0}));
}

TEST(NodeTree, ActiveInHierarchyFollowsAncestors) {
    Engine engine;
    SmallTree t;
    t.b->SetActive(false);
    // ActiveSelf is the node's own flag and ignores its ancestors; ActiveInHierarchy also needs
    // the ancestors to be active.
    EXPECT_TRUE(t.d->ActiveSelf());
    EXPECT_FALSE(t.d->ActiveInHierarchy());
    EXPECT_TRUE(t.c->ActiveInHierarchy());
    Node* e = Node::Create("e", t.d);
    EXPECT_FALSE(e->ActiveInHierarchy()) << "a child made under an inactive parent starts inactive";
    // d leaves the inactive b for the active c, and the change has to reach e below it as well.
    t.d->SetParent(t.c);
    EXPECT_TRUE(t.d->ActiveInHierarchy()) << "moving under an active parent activates";
    EXPECT_TRUE(e->ActiveInHierarchy());
    t.a->SetActive(false);
    EXPECT_FALSE(e->ActiveInHierarchy());
    t.a->SetActive(true);
    EXPECT_TRUE(e->ActiveInHierarchy());
    // b was switched off by its own flag, so turning a back on does not bring it back.
    EXPECT_FALSE(t.b->ActiveInHierarchy());
}

namespace {
struct Marker : Component {};
struct OtherMarker : Component {};
}  // namespace

TEST(NodeTree, FindsComponentsByTypeAcrossTheTree) {
    Engine engine;
    SmallTree t;
    auto* onD = t.d->AddComponent<Marker>();
    auto* onC = t.c->AddComponent<Marker>();
    auto* other = t.a->AddComponent<OtherMarker>();
    EXPECT_EQ(t.a->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(t.a->GetComponentInChildren<Marker>(), onD) << "depth first, in child order";
    EXPECT_EQ(t.a->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onD, onC}));
    EXPECT_EQ(t.d->GetComponentInParent<OtherMarker>(), other);
    // Asking for the base type matches a component of a derived type.
    EXPECT_EQ(t.a->GetComponent<Component>(), other);

    // With b off, d is inactive in the hierarchy too, so the default search passes over its Marker
    // and finds the one on c. Passing true includes inactive nodes.
    t.b->SetActive(false);
    EXPECT_EQ(t.a->GetComponentInChildren<Marker>(), onC);
    EXPECT_EQ(t.a->GetComponentInChildren<Marker>(true), onD);
    EXPECT_EQ(t.a->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(t.d->GetComponentInParent<OtherMarker>(), other) << "inactive nodes on the way are skipped, not the search";
    // The upward search starts at the node itself, but d is inactive and its own Marker counts
    // only when inactive nodes are asked for.
    EXPECT_EQ(t.d->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(t.d->GetComponentInParent<Marker>(true), onD);
}

// Transform -------------------------------------------------------------------------------------

TEST(NodeTransform, WorldPoseComposesParents) {
    Engine engine;
    Node* p = Node::Create("p");
    Node* c = Node::Create("c", p);
    p->SetLocalPosition({10, 20, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    c->SetLocalPosition({1, 0, 0});
    // Parent scales then turns the child's offset: (1,0) -> (2,0) -> (0,2).
    EXPECT_TRUE(Near(c->Position(), {10, 22, 0}));
    EXPECT_TRUE(Near(c->EulerAngles(), {0, 0, 90}));
    EXPECT_TRUE(Near(c->LossyScale(), {2, 2, 1}));
    EXPECT_TRUE(Near(p->InverseTransformPoint(c->Position()), {1, 0, 0}));
    // The three kinds of mapping differ in what they apply. A point gets scale, turn and offset, a
    // vector gets scale and turn, and a direction gets the turn alone. So (1, 0, 0) becomes (0, 2,
    // 0) as a vector but (0, 1, 0) as a direction.
    EXPECT_TRUE(Near(p->TransformDirection({1, 0, 0}), {0, 1, 0}));
    EXPECT_TRUE(Near(p->TransformVector({1, 0, 0}), {0, 2, 0}));
    EXPECT_TRUE(Near(p->InverseTransformVector({0, 2, 0}), {1, 0, 0}));
    EXPECT_TRUE(Near(p->Right(), {0, 1, 0}));

    // Moving the parent later moves the child too (cached world matrices are refreshed).
    p->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Near(c->Position(), {0, 2, 0}));
}

TEST(NodeTransform, WorldSettersSolveForTheLocalPose) {
    Engine engine;
    Node* p = Node::Create("p");
    Node* c = Node::Create("c", p);
    p->SetLocalPosition({5, 5, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 2});
    // Solving backwards: (5, 9) less the parent's (5, 5) is (0, 4), undoing the 90 degree turn
    // gives (4, 0), and dividing by the scale of 2 gives (2, 0).
    c->SetPosition({5, 9, 0});
    EXPECT_TRUE(Near(c->LocalPosition(), {2, 0, 0}));
    // The local turn is 30 - 90 = -60 degrees, which reads back as 300.
    c->SetEulerAngles({0, 0, 30});
    EXPECT_TRUE(Near(c->LocalEulerAngles(), {0, 0, 300}));
    // Both values equal the parent's own pose, so the local pose must come out as zero offset and
    // no turn.
    c->SetPositionAndRotation({5, 5, 0}, EulerToQuat({0, 0, 90}));
    EXPECT_TRUE(Near(c->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(SameRotation(c->LocalRotation(), glm::quat(1, 0, 0, 0)));
}

TEST(NodeTransform, SetParentKeepsTheWorldPoseWhenAsked) {
    Engine engine;
    Node* from = Node::Create("from");
    Node* to = Node::Create("to");
    Node* c = Node::Create("c", from);
    from->SetLocalPosition({3, 0, 0});
    from->SetLocalScale({2, 2, 2});
    to->SetLocalPosition({0, 10, 0});
    to->SetLocalEulerAngles({0, 0, 90});
    to->SetLocalScale({4, 4, 4});
    c->SetLocalPosition({1, 1, 0});
    c->SetLocalEulerAngles({0, 0, 45});

    // Taken before the move, since afterwards the old world pose can no longer be read from the
    // node.
    glm::vec3 worldPos = c->Position();
    glm::quat worldRot = c->Rotation();
    // Keeping the world pose means solving for new local values: the world scale is 2 and the new
    // parent's is 4, so the local scale becomes 2 / 4 = 0.5.
    c->SetParent(to, true);
    EXPECT_TRUE(Near(c->Position(), worldPos));
    EXPECT_TRUE(SameRotation(c->Rotation(), worldRot));
    EXPECT_TRUE(Near(c->LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(c->LocalScale(), {0.5f, 0.5f, 0.5f}));

    glm::vec3 local = c->LocalPosition();
    // With false the local numbers stay as they are and the world pose changes to whatever they
    // mean under the new parent.
    c->SetParent(from, false);
    EXPECT_TRUE(Near(c->LocalPosition(), local));
    EXPECT_TRUE(Near(c->Position(), from->TransformPoint(local)));
}

TEST(NodeTransform, RotateInSelfAndWorldSpace) {
    Engine engine;
    Node* p = Node::Create("p");
    Node* c = Node::Create("c", p);
    p->SetLocalEulerAngles({0, 90, 0});
    c->Rotate({0, 0, 90}, Space::Self);
    EXPECT_TRUE(Near(c->LocalEulerAngles(), {0, 0, 90}));
    // Clears the first turn so that the world-space case starts from an unturned child.
    c->SetLocalRotation(glm::quat(1, 0, 0, 0));
    c->Rotate({0, 0, 1}, 90, Space::World);
    // A world turn about Z under a parent turned about Y is a local turn about -X.
    EXPECT_TRUE(Near(c->Up(), {-1, 0, 0}));
    EXPECT_TRUE(Near(c->LocalEulerAngles(), {270, 0, 0}, 1e-3f));
}

// Euler angles ----------------------------------------------------------------------------------

TEST(EulerAngles, ApplyZThenXThenY) {
    // Z first takes +X to +Y; then X takes +Y to +Z. Any other order lands elsewhere.
    EXPECT_TRUE(Near(EulerToQuat({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1}));
    // X first takes +Y to +Z, then Y takes +Z to +X.
    EXPECT_TRUE(Near(EulerToQuat({90, 90, 0}) * glm::vec3(0, 1, 0), {1, 0, 0}));
    // Z takes +X to +Y, which Y leaves alone.
    EXPECT_TRUE(Near(EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}));
}

TEST(EulerAngles, ReadBackInZeroTo360) {
    struct Case { glm::vec3 in; glm::vec3 expected; };
    // The tiny negative angle is the awkward case: adding 360 to -0.00001 in float rounds to
    // exactly 360, which is outside the half-open range. It has to come back as 0.
    for (const Case& c : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{-30, 0, 0}, {330, 0, 0}}, Case{{0, 720, 0}, {0, 0, 0}},
                          Case{{0, -0.00001f, 0}, {0, 0, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                          Case{{0, 0, 180}, {0, 0, 180}}, Case{{0, 359.5f, 0}, {0, 359.5f, 0}}}) {
        glm::vec3 e = QuatToEuler(EulerToQuat(c.in));
        EXPECT_TRUE(Near(e, c.expected, 1e-3f)) << c.in.x << "," << c.in.y << "," << c.in.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(EulerAngles, AddingToLocalEulerAccumulates) {
    Engine engine;
    Node* n = Node::Create("n");
    // The sum is built from the angles read back, so 270 + 90 = 360 must read as 0 for the
    // following step to give 90.
    for (float expected : {90.0f, 180.0f, 270.0f, 0.0f, 90.0f}) {
        n->SetLocalEulerAngles(n->LocalEulerAngles() + glm::vec3(0, 0, 90));
        EXPECT_TRUE(Near(n->LocalEulerAngles(), {0, 0, expected}, 1e-3f)) << expected;
    }
    n->SetLocalEulerAngles({0, 0, 0});
    // Each of the 36 steps of 10 degrees reads the angles and sets them again, so a small
    // conversion error in one step would add up over the full turn.
    for (int i = 0; i < 36; ++i) n->SetLocalEulerAngles(n->LocalEulerAngles() + glm::vec3(0, 10, 0));
    EXPECT_TRUE(Near(n->LocalEulerAngles(), {0, 0, 0}, 1e-2f)) << "no drift after a full turn";
}

TEST(EulerAngles, RoundTripKeepsTheRotation) {
    // Includes angles near the poles of X, where the decomposition has to stay exact.
    for (glm::vec3 e : {glm::vec3{10, 20, 30}, glm::vec3{89.9f, 30, 40}, glm::vec3{90, 30, 40}, glm::vec3{-90, 15, 70},
                        glm::vec3{89.5f, 200, 300}, glm::vec3{120, 45, 45}, glm::vec3{269.7f, 10, 100},
                        glm::vec3{179, 179, 179}, glm::vec3{45, -135, 400}}) {
        glm::quat q = EulerToQuat(e);
        glm::vec3 back = QuatToEuler(q);
        // Rotations are compared instead of angles because different angles can mean the same
        // turn: (120, 45, 45) equals (60, 225, 225), and the second form is the one with x inside
        // the band.
        EXPECT_TRUE(SameRotation(EulerToQuat(back), q, 1e-5f)) << e.x << "," << e.y << "," << e.z;
        // Angles are read back from 0 up to 360, so the band from -90 to 90 shows up as x up to 90
        // or from 270 on. The extra 0.001 allows for rounding at the poles.
        EXPECT_TRUE(back.x <= 90.001f || back.x >= 269.999f) << "x stays in the [-90, 90] band: " << back.x;
    }
}

// Rect transform --------------------------------------------------------------------------------

namespace {
// A 200 x 100 canvas centred on the origin.
struct Canvas {
    // root has to stay above rect, whose initialiser adds the component to it.
    Node* root = Node::Create("canvas");
    RectTransform* rect = root->AddComponent<RectTransform>();
    Canvas() { rect->SetSizeDelta({200, 100}); }
    // Without a parent the new node goes directly under the canvas. The RectTransform is returned,
    // and its node is reached through GetNode.
    RectTransform* Child(const char* name, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent ? parent : root);
        return n->AddComponent<RectTransform>();
    }
};
}  // namespace

TEST(RectTransformLayout, LocalPositionFollowsAnchorsPivotAndAnchoredPosition) {
    // localXY is the pivot's place in the parent's space, while rect is measured from the node's
    // own pivot.
    struct Case { glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta; glm::vec2 localXY; Rect rect; };
    // The parent spans -100 to 100 by -50 to 50. A bottom-left anchor is thus at (-100, -50), and
    // an offset of (10, 20) puts the pivot at (-90, -30). With stretched anchors the size is the
    // anchor span plus the size delta: 200 - 20 = 180 wide, and a centred pivot makes the rect
    // start at -90.
    const Case cases[] = {
        // Centred anchor: pivot sits at the parent's centre plus the offset.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {10, 20}, {-25, -15, 50, 30}},
        // Bottom-left anchor, bottom-left pivot.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {-90, -30}, {0, 0, 50, 30}},
        // Top-right anchor, top-right pivot.
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {95, 45}, {-50, -30, 50, 30}},
        // Full stretch with a 10 margin: the rect is the parent's minus 20.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {-90, -40, 180, 80}},
        // Horizontal stretch along the bottom edge, pivot at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {0, -40}, {-100, 0, 200, 40}},
    };
    for (const Case& c : cases) {
        // A fresh Engine for each row keeps one layout from affecting the next.
        Engine engine;
        Canvas canvas;
        RectTransform* r = canvas.Child("r");
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchored);
        r->SetSizeDelta(c.sizeDelta);
        // Nothing sets this position directly; it has to follow from the five rect values above.
        glm::vec3 local = r->GetNode()->LocalPosition();
        EXPECT_NEAR(local.x, c.localXY.x, 1e-4f) << c.anchorMin.x << "," << c.anchorMax.x;
        EXPECT_NEAR(local.y, c.localXY.y, 1e-4f) << c.anchorMin.y << "," << c.anchorMax.y;
        Rect got = r->rect();
        EXPECT_NEAR(got.x, c.rect.x, 1e-4f);
        EXPECT_NEAR(got.y, c.rect.y, 1e-4f);
        EXPECT_NEAR(got.width, c.rect.width, 1e-4f);
        EXPECT_NEAR(got.height, c.rect.height, 1e-4f);
    }
}

TEST(RectTransformLayout, ChildrenFollowWhenTheParentRectChanges) {
    Engine engine;
    Canvas canvas;
    RectTransform* panel = canvas.Child("panel");
    // Anchors on opposite corners with a zero size delta make the panel exactly as large as the
    // canvas.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* corner = canvas.Child("corner", panel->GetNode());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({0, 0});
    EXPECT_TRUE(Near(corner->GetNode()->Position(), {100, 50, 0}));
    // Only the canvas is resized. The panel stretches to 400 x 300 with it, and the corner,
    // anchored at the panel's top right, moves to (200, 150).
    canvas.rect->SetSizeDelta({400, 300});
    EXPECT_TRUE(Near(corner->GetNode()->Position(), {200, 150, 0})) << "grandparent size reaches the grandchild";
    EXPECT_TRUE(Near(corner->GetNode()->LocalPosition(), {200, 150, 0}));
}

TEST(RectTransformLayout, OffsetsMoveEdgesAndKeepTheOthers) {
    Engine engine;
    Canvas canvas;
    RectTransform* r = canvas.Child("r");
    r->SetPivot({0.25f, 0.75f});
    r->SetAnchoredPosition({10, 10});
    r->SetSizeDelta({40, 20});
    // The lower offset is the anchored position less pivot times size: 10 - 0.25 * 40 = 0 and 10 -
    // 0.75 * 20 = -5. The upper one adds the size to that, giving (40, 15).
    EXPECT_EQ(r->offsetMin(), glm::vec2(0, -5));
    EXPECT_EQ(r->offsetMax(), glm::vec2(40, 15));
    // Keeping the upper edge fixed changes the size to 40 - (-10) = 50 by 15 - (-15) = 30, and the
    // anchored position must shift along with the off-centre pivot.
    r->SetOffsetMin({-10, -15});
    EXPECT_EQ(r->offsetMin(), glm::vec2(-10, -15));
    EXPECT_EQ(r->offsetMax(), glm::vec2(40, 15)) << "moving the lower edge leaves the upper one";
    EXPECT_EQ(r->sizeDelta(), glm::vec2(50, 30));
    r->SetOffsetMax({60, 30});
    EXPECT_EQ(r->offsetMin(), glm::vec2(-10, -15));
    EXPECT_EQ(r->offsetMax(), glm::vec2(60, 30));

    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    // Once the anchors are stretched, offsets are measured from the parent's corners, so margins
    // of 10 leave 200 - 20 = 180 by 100 - 20 = 80.
    r->SetOffsetMin({10, 10});
    r->SetOffsetMax({-10, -10});
    EXPECT_EQ(r->rect().size(), glm::vec2(180, 80));
    // Axis 0 is the width. The anchors still span 200, so the size delta has to become 50 - 200 =
    // -150 to give a width of 50.
    r->SetSizeWithCurrentAnchors(0, 50);
    EXPECT_EQ(r->rect().width, 50);
}

TEST(RectTransformLayout, WorldCornersFollowTheNodePose) {
    Engine engine;
    Canvas canvas;
    canvas.root->SetLocalPosition({1000, 0, 0});
    canvas.root->SetLocalScale({2, 2, 1});
    RectTransform* r = canvas.Child("r");
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    r->SetPivot({0, 0});
    r->SetSizeDelta({10, 20});
    // The corners run from lower left to upper left, upper right and lower right. The canvas scale
    // doubles the 10 x 20 rect to 20 x 40 in the world.
    auto corners = r->GetWorldCorners();
    // The canvas' lower-left corner is (-100, -50) in its space: (800, -100) in the world.
    EXPECT_TRUE(Near(corners[0], {800, -100, 0}));
    EXPECT_TRUE(Near(corners[1], {800, -60, 0}));
    EXPECT_TRUE(Near(corners[2], {820, -60, 0}));
    EXPECT_TRUE(Near(corners[3], {820, -100, 0}));
}

TEST(RectTransformLayout, SettingLocalPositionMovesTheAnchoredPosition) {
    Engine engine;
    Canvas canvas;
    RectTransform* r = canvas.Child("r");
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    // The link works both ways. The anchor is at (-100, -50), so a local position of (-80, -30)
    // means an anchored position of (20, 20). The z value has no part in the layout and is kept.
    r->GetNode()->SetLocalPosition({-80, -30, 5});
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(20, 20));
    EXPECT_TRUE(Near(r->GetNode()->LocalPosition(), {-80, -30, 5}));
    // The canvas sits unturned and unscaled at the origin, so world and local positions agree
    // here, and the distance from the anchor is (100, 50).
    r->GetNode()->SetPosition({0, 0, 5});
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(100, 50));
    // The node is fetched first because r must not be used once the component is destroyed.
    Node* n = r->GetNode();
    DestroyImmediate(r);
    EXPECT_EQ(n->Rect(), nullptr);
    n->SetLocalPosition({7, 8, 0});
    EXPECT_TRUE(Near(n->LocalPosition(), {7, 8, 0})) << "a plain node keeps what it is given";
}
