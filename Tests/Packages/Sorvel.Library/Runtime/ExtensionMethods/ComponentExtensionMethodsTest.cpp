/*
 * Tests the free functions that let code treat a component as a handle to its node: placement,
 * hierarchy, activation, layers, companion components and destruction, for one component or for a
 * list of them. Each call takes a component and acts on the node that carries it, so the tests
 * create a bare component with Make and reach the node through transform(). A recurring rule is
 * that empty and destroyed receivers raise different errors, except in the IfNotNull forms, which
 * skip both. Another is that removal and destruction by these functions wait for the end of the
 * frame, so results are checked again after engine.Step().
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tilemap/TilemapRenderer.h"

using namespace Sorvel::ComponentExtensionMethods;
using Platform::Node;

namespace {

// Has no behaviour of its own; it serves only as the receiver through which a node is reached.
struct Marker final : Platform::Component {};
// Counts its enable and disable callbacks, which makes a brief change of state visible after it is
// over.
struct Counter final : Platform::Component {
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Compares each axis to within 0.001, since values that pass through world and local space pick up
// rounding. The actual vector is written out by hand on failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class ComponentExtensionMethodsTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Creates a node with one Marker and returns the Marker, not the node. Without a parent the
    // node is a root.
    Marker* Make(const std::string& name, Node* parent = nullptr) { return Node::Create(name, parent)->AddComponent<Marker>(); }
};

}  // namespace

TEST_F(ComponentExtensionMethodsTest, EmptyReceiversFailExceptInTheIfNotNullForms) {
    Marker* m = Make("m");
    Platform::Ref<Marker> ref(m);
    // Destroying the node takes its components along, so the Ref turns empty and Get() hands a
    // null pointer to the throwing calls below.
    Platform::DestroyImmediate(m->transform());
    ASSERT_FALSE(ref);

    EXPECT_NO_THROW(SetActiveIfNotNull(ref, false));
    EXPECT_NO_THROW(ToggleActiveIfNotNull(ref, true));
    EXPECT_NO_THROW(DestroyNodeIfNotNull(ref));
    EXPECT_TRUE(HasBeenDestroyed(ref));
    EXPECT_THROW(SetActive(ref.Get(), false), Platform::NullReferenceException);
    EXPECT_THROW(SetLocalPositionX(ref.Get(), 1.0f), Platform::NullReferenceException);
    EXPECT_THROW(GetParent(ref.Get()), Platform::NullReferenceException);
}

TEST_F(ComponentExtensionMethodsTest, ADestroyedReceiverIsAnErrorButIfNotNullFormsSkipIt) {
    // The engine keeps destroyed objects allocated until the frame ends, so the raw pointers stay readable.
    Marker* onDeadNode = Make("dead node");
    Platform::DestroyImmediate(onDeadNode->transform());
    Marker* dead = Make("live node");
    Node* liveNode = dead->transform();
    Platform::DestroyImmediate(dead);

    // Both pointers are non-null but dead in different ways: one lost its whole node, the other
    // only itself while its node lives on. The IfNotNull forms have to skip both.
    for (Marker* m : {onDeadNode, dead}) {
        EXPECT_TRUE(HasBeenDestroyed(m)) << m->Name();
        EXPECT_NO_THROW(SetActiveIfNotNull(m, false));
        EXPECT_NO_THROW(DestroyNodeIfNotNull(m));
    }
    // A destroyed receiver gives InvalidOperationException, unlike the NullReferenceException of a
    // null one.
    EXPECT_THROW(SetActive(dead, false), Platform::InvalidOperationException);
    EXPECT_THROW(GetLocalPosition(dead), Platform::InvalidOperationException);
    // Lets any deferred destruction take effect, so the next check would notice if
    // DestroyNodeIfNotNull had marked the live node through its dead component.
    engine.Step();
    EXPECT_TRUE(liveNode->ActiveSelf()) << "the node of a destroyed component was left alone";
}

TEST_F(ComponentExtensionMethodsTest, SetParentToNullMovesToTheRootKeepingWorldPlacement) {
    Marker* parent = Make("parent");
    SetLocalPosition(parent, 10.0f, 5.0f, 0.0f);
    SetLocalScale(parent, 2.0f);
    Marker* child = Make("child", parent->transform());
    SetLocalPosition(child, 1.0f, 1.0f);
    // The parent sits at (10, 5) with scale 2, so the child's local (1, 1) is (12, 7) in the
    // world.
    glm::vec3 world = GetPosition(child);

    SetParent(child, static_cast<Platform::Component*>(nullptr));
    EXPECT_FALSE(HasParent(child));
    ExpectNear(GetPosition(child), world, "world position");
    // As a root the child has to carry the parent's scale itself to look the same, so its local
    // scale becomes 2 in x and y. The one-float scale left z at 1.
    ExpectNear(GetLocalScale(child), glm::vec3(2, 2, 1), "scale");

    SetParent(child, parent);
    EXPECT_EQ(GetParent(child), parent->transform());
    // Going back under the parent undoes the conversion: (12 - 10) / 2 = 1 and (7 - 5) / 2 = 1.
    ExpectNear(GetLocalPosition(child), glm::vec3(1, 1, 0), "local position back under parent");
}

TEST_F(ComponentExtensionMethodsTest, OneAxisSettersKeepTheOtherAxes) {
    Marker* parent = Make("parent");
    SetLocalPosition(parent, 3.0f, 4.0f, 5.0f);
    Marker* m = Make("m", parent->transform());
    SetLocalPosition(m, 1.0f, 2.0f, 3.0f);

    // The world position was (3, 4, 5) + (1, 2, 3) = (4, 6, 8). Setting world x to 0 makes local x
    // -3, which the next local check relies on.
    SetPositionX(m, 0.0f);
    ExpectNear(GetPosition(m), glm::vec3(0, 6, 8), "world x set");
    SetLocalPositionZ(m, -1.0f);
    ExpectNear(GetLocalPosition(m), glm::vec3(-3, 2, -1), "local z set");
    AddLocalPosition(m, glm::vec2(1, 1));
    ExpectNear(GetLocalPosition(m), glm::vec3(-2, 3, -1), "2D add keeps z");
    // Local z is -1 at this point, so world z stays at 5 - 1 = 4. World (7, 8) under the parent at
    // (3, 4) gives local (4, 4), hence the y of 4 below.
    SetPosition(m, 7.0f, 8.0f);
    ExpectNear(GetPosition(m), glm::vec3(7, 8, 4), "world x and y set, z kept");
    // The If forms take the condition right after the receiver; when it is false the position is
    // not touched.
    ResetLocalPositionYIf(m, false);
    EXPECT_FLOAT_EQ(GetLocalPositionY(m), 4.0f);
    ResetLocalPositionYIf(m, true);
    EXPECT_FLOAT_EQ(GetLocalPositionY(m), 0.0f);
    SetLocalPositionYIf(m, true, 9.0f);
    EXPECT_FLOAT_EQ(GetLocalPositionY(m), 9.0f);

    Marker* other = Make("other");
    SetLocalPosition(other, 11.0f, 12.0f, 13.0f);
    // Only the other component's local y is taken over; its x of 11 and z of 13 are ignored.
    SetLocalPositionY(m, other);
    ExpectNear(GetLocalPosition(m), glm::vec3(4, 12, -1), "y copied from another component");
}

TEST_F(ComponentExtensionMethodsTest, ScaleAndIntegerEulerFormsKeepZ) {
    Marker* m = Make("m");
    // A z of 5 differs from the default, so a form that wrongly wrote z would show up in the
    // checks below.
    SetLocalScale(m, 1.0f, 1.0f, 5.0f);
    SetLocalScale(m, 2.0f);
    ExpectNear(GetLocalScale(m), glm::vec3(2, 2, 5), "one-float scale");
    SetLocalScale0(m);
    ExpectNear(GetLocalScale(m), glm::vec3(0, 0, 5), "zero scale");
    AddLocalScale(m, 1.0f, 2.0f);
    ExpectNear(GetLocalScale(m), glm::vec3(1, 2, 5), "added scale");
    // Unlike the setters above, the reset writes all three axes, so z goes from 5 back to 1.
    ResetLocalScale(m);
    ExpectNear(GetLocalScale(m), glm::vec3(1, 1, 1), "reset scale");

    SetLocalEulerAngles(m, 0.0f, 0.0f, 30.0f);
    SetLocalEulerAngles(m, glm::ivec2(10, 20));
    ExpectNear(GetLocalEulerAngles(m), glm::vec3(10, 20, 30), "integer pair");
}

TEST_F(ComponentExtensionMethodsTest, EulerAddsRotateAboutWorldOrOwnAxis) {
    Marker* parent = Make("parent");
    SetLocalEulerAngles(parent, 90.0f, 0.0f, 0.0f);
    Marker* world = Make("world", parent->transform());
    Marker* local = Make("local", parent->transform());

    // Under a parent turned 90 degrees about x, the child's own z is the world's -y.
    AddEulerAngleZ(world, 30.0f);
    AddLocalEulerAngleZ(local, 30.0f);
    ExpectNear(GetLocalEulerAngles(local), glm::vec3(0, 0, 30), "own axis");
    // The world turn is applied after the parent's. The parent's turn about x leaves (1, 0, 0) in
    // place, and 30 degrees about world z then gives (cos 30, sin 30, 0).
    ExpectNear(world->transform()->Rotation() * glm::vec3(1, 0, 0), glm::vec3(0.866f, 0.5f, 0), "world axis turns x in the world xy plane");
    // Here the child's own turn comes first and gives (0.866, 0.5, 0); the parent's 90 degrees
    // about x then carries the y part over to z.
    ExpectNear(local->transform()->Rotation() * glm::vec3(1, 0, 0), glm::vec3(0.866f, 0, 0.5f), "own axis turns x in the world xz plane");
}

TEST_F(ComponentExtensionMethodsTest, FindClosestByLocalPositionIsStrictAndKeepsTheEarlierTie) {
    Marker* origin = Make("origin");
    SetLocalPosition(origin, 1.0f, 1.0f, 0.0f);
    std::vector<Marker*> candidates{Make("a"), Make("b"), Make("c")};
    SetLocalPosition(candidates[0], 4.0f, 1.0f, 0.0f);   // 3
    SetLocalPosition(candidates[1], 1.0f, 2.0f, 50.0f);  // 1, z ignored
    SetLocalPosition(candidates[2], 0.0f, 1.0f, 0.0f);   // 1

    // b and c are both at distance 1 and beat a at 3. A later candidate must be strictly closer to
    // replace the current one, so b stays.
    EXPECT_EQ(FindClosestByLocalPosition(candidates, origin, 2.0f), candidates[1]);
    // The limit is exclusive: a distance of exactly 1 is not below 1, so nothing qualifies.
    EXPECT_EQ(FindClosestByLocalPosition(candidates, origin, 1.0f), nullptr);
    EXPECT_EQ(FindClosestByLocalPosition(std::vector<Marker*>{}, origin, 10.0f), nullptr);
}

TEST_F(ComponentExtensionMethodsTest, ChildComponentLookupsLeaveOutTheOwnNode) {
    Marker* self = Make("self");
    Marker* child = Make("child", self->transform());
    Marker* hidden = Make("hidden", self->transform());
    hidden->transform()->SetActive(false);

    EXPECT_EQ(GetComponentsInChildrenWithoutSelf<Marker>(self, false), (std::vector<Marker*>{child}));
    // The last argument decides whether inactive nodes are included. The receiver's own Marker is
    // left out either way.
    EXPECT_EQ(GetComponentsInChildrenWithoutSelf<Marker>(self, true), (std::vector<Marker*>{child, hidden}));

    Counter* found = nullptr;
    EXPECT_FALSE(TryGetComponentInChildren(self, found));
    // The only match now sits on an inactive node, so the search still fails; adding one to the
    // active child afterwards makes it succeed.
    hidden->transform()->AddComponent<Counter>();
    EXPECT_FALSE(TryGetComponentInChildren(self, found)) << "inactive descendants are not searched";
    Counter* visible = child->transform()->AddComponent<Counter>();
    EXPECT_TRUE(TryGetComponentInChildren(self, found));
    EXPECT_EQ(found, visible);
}

TEST_F(ComponentExtensionMethodsTest, MaskInteractionReachesInactiveDescendantsOnly) {
    Marker* self = Make("self");
    auto* own = self->transform()->AddComponent<Platform::SpriteRenderer>();
    Node* hidden = Node::Create("hidden", self->transform());
    hidden->SetActive(false);
    auto* below = Node::Create("below", hidden)->AddComponent<Platform::SpriteRenderer>();
    auto* tiles = Node::Create("tiles", hidden)->AddComponent<Platform::TilemapRenderer>();

    // Reaches renderers two levels down below an inactive node, for sprites and tilemaps alike,
    // and leaves the receiver's own renderer at None.
    SetMaskInteractionInChildrenWithoutSelfIncludeInactive(self);
    EXPECT_EQ(own->maskInteraction(), Platform::SpriteMaskInteraction::None);
    EXPECT_EQ(below->maskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(tiles->maskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask);
}

TEST_F(ComponentExtensionMethodsTest, CompanionComponentsAreAddedOnceAndRemovedAtTheEndOfTheFrame) {
    Marker* m = Make("m");
    Counter* first = GetOrAddComponent<Counter>(m);
    EXPECT_EQ(GetOrAddComponent<Counter>(m), first);
    // Adds a second Counter even though one exists, unlike GetOrAddComponent, so there are two to
    // remove from.
    AddComponent<Counter>(m);
    EXPECT_TRUE(HasComponent<Counter>(m));

    // Takes off one Counter only, and not before the frame ends: the count is still 2 here and 1
    // after the Step.
    RemoveComponent<Counter>(m);
    EXPECT_EQ(m->transform()->GetComponents<Counter>().size(), 2u) << "removal is deferred";
    engine.Step();
    EXPECT_EQ(m->transform()->GetComponents<Counter>().size(), 1u);
    AddComponent<Counter>(m);
    // The plural form removes both Counters, the one that was left and the one just added.
    RemoveComponents<Counter>(m);
    engine.Step();
    EXPECT_FALSE(HasComponent<Counter>(m));
    EXPECT_NO_THROW(RemoveComponent<Counter>(m));
}

TEST_F(ComponentExtensionMethodsTest, DestroyNodeAllAndClearSkipsDestroyedEntries) {
    std::vector<Platform::Ref<Marker>> list{Make("a"), Make("b"), Make("c")};
    // These watch the two nodes from outside, because the list they came from is emptied before
    // the nodes are gone.
    Platform::Ref<Node> a(list[0]->transform()), c(list[2]->transform());
    // Leaves an empty entry in the middle of the list, which must be skipped without stopping the
    // work on the one after it.
    Platform::DestroyImmediate(list[1]->transform());

    DestroyNodeAllAndClear(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(a) << "destroyed at the end of the frame";
    engine.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
}

TEST_F(ComponentExtensionMethodsTest, MoveChildrenToGrandparentKeepsOrderAfterExistingChildren) {
    Marker* p = Make("P");
    Make("X", p->transform());
    Marker* self = Make("self", p->transform());
    SetLocalPosition(self, 5.0f, 0.0f);
    Marker* a = Make("A", self->transform());
    Make("B", self->transform());
    SetLocalPosition(a, 1.0f, 0.0f);

    // The children are appended behind the grandparent's existing ones, not inserted where self
    // stands. A was at 5 + 1 = 6 in the world, and P is at the origin, so its new local x is 6.
    MoveChildrenToGrandparent(self);
    EXPECT_FALSE(HasChild(self));
    std::vector<std::string> names;
    for (Node* n : GetImmediateChildren(p)) names.push_back(n->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"X", "self", "A", "B"}));
    EXPECT_FLOAT_EQ(GetLocalPositionX(a), 6.0f) << "world placement kept";

    // At the scene root the children become roots.
    Marker* root = Make("root");
    Marker* r = Make("R", root->transform());
    // There is no grandparent here, so the children are detached instead of failing.
    MoveChildrenToGrandparent(root);
    EXPECT_FALSE(HasParent(r));
}

TEST_F(ComponentExtensionMethodsTest, TreeQueries) {
    Marker* top = Make("top");
    Marker* mid = Make("mid", top->transform());
    Node* hidden = Node::Create("leaf", mid->transform());
    hidden->SetActive(false);
    Node* visible = Node::Create("leaf2", mid->transform());

    EXPECT_EQ(GetHierarchyPath(mid), "top/mid");
    EXPECT_EQ(GetRoot(mid), top->transform());
    EXPECT_EQ(FindDeep(top, "leaf"), nullptr);
    // Inactive nodes are found only when the last argument asks for them.
    EXPECT_EQ(FindDeep(top, "leaf", true), hidden);
    EXPECT_EQ(FindDeep(top, "top"), top->transform()) << "the node itself is searched";
    EXPECT_EQ(Find(top, "mid/leaf2"), visible);
    EXPECT_EQ(FindNode(top, "nothing"), nullptr);
    // The result covers all levels below the node, parents before their children, and not the node
    // itself.
    EXPECT_EQ(GetChildren(top), (std::vector<Node*>{mid->transform(), visible}));
    EXPECT_EQ(GetChildren(top, true), (std::vector<Node*>{mid->transform(), hidden, visible}));
    // Positions count inactive children too: the hidden leaf is 0 and leaf2 is 1, so 2 is out of
    // range.
    EXPECT_EQ(GetChild(mid, 1), visible);
    EXPECT_THROW(GetChild(mid, 2), Platform::ArgumentOutOfRangeException);
    // A new node joins as the last child, so finding it at position 0 proves the move.
    SetAsFirstSibling(Node::Create("late", mid->transform())->AddComponent<Marker>());
    EXPECT_EQ(GetChild(mid, 0)->Name(), "late");
}

TEST_F(ComponentExtensionMethodsTest, LayersByNameReachEveryDescendant) {
    Marker* top = Make("top");
    Node* child = Node::Create("child", top->transform());
    Node* grandchild = Node::Create("grandchild", child);
    grandchild->SetActive(false);

    SetLayerRecursively(top, "UI");
    EXPECT_EQ(grandchild->Layer(), Sorvel::LayerNames::NameToLayer("UI"));
    EXPECT_EQ(top->transform()->Layer(), 5);
    // An unknown name throws before the child's layer is touched, so the child keeps its 5.
    EXPECT_THROW(SetLayerRecursively(top, "NoSuchLayer"), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(child->Layer(), 5) << "an unknown layer changes nothing";
    // The plain form changes this node alone; the child stays on 5.
    SetLayer(top, 0);
    EXPECT_EQ(top->transform()->Layer(), 0);
    EXPECT_EQ(child->Layer(), 5);
}

TEST_F(ComponentExtensionMethodsTest, ToggleActivePassesThroughTheOppositeState) {
    Counter* c = Node::Create("n")->AddComponent<Counter>();
    // Read as a baseline, because adding the component to an active node may already have counted
    // an enable.
    int enables = c->enables;
    // The node is active already, yet it is switched off and on again, so each callback runs
    // exactly once more.
    ToggleActive(c, true);
    EXPECT_EQ(c->disables, 1);
    EXPECT_EQ(c->enables, enables + 1);
    EXPECT_TRUE(c->transform()->ActiveSelf());
    // The second argument is the condition and the third the state to set: a false condition
    // leaves the node active, a true one switches it off.
    SetActiveIf(c, false, false);
    EXPECT_TRUE(c->transform()->ActiveSelf());
    SetActiveIf(c, true, false);
    EXPECT_FALSE(c->transform()->ActiveSelf());
}

TEST_F(ComponentExtensionMethodsTest, DestroyOnLoadReturnsANodeToTheActiveScene) {
    Marker* m = Make("kept");
    Platform::Scene* active = engine.Scenes().GetActiveScene();
    ASSERT_NE(active, nullptr);
    DontDestroyOnLoad(m);
    EXPECT_EQ(m->transform()->GetScene(), engine.Scenes().KeepAliveScene());
    // Puts the node back as a root of the active scene, from the separate one that holds the nodes
    // kept across loads.
    DestroyOnLoad(m);
    EXPECT_EQ(m->transform()->GetScene(), active);
    EXPECT_FALSE(HasParent(m));
    EXPECT_TRUE(m->transform()->ActiveInHierarchy());
}

TEST_F(ComponentExtensionMethodsTest, ListFormsFailAtTheFirstMissingIndexAfterEarlierChanges) {
    std::vector<Marker*> list{Make("a"), Make("b")};
    // The list of components sets the length, so the surplus 99 is never read.
    SetLocalPositionX(list, std::vector<float>{1.0f, 2.0f, 99.0f});
    EXPECT_EQ(GetLocalPositionXs(list), (std::vector<float>{1.0f, 2.0f}));

    // With two components but one value, the first is moved to (7, 8) before the missing second
    // index throws. Nothing is rolled back, and the other keeps (2, 0).
    EXPECT_THROW(SetLocalPosition(list, std::vector<glm::vec2>{{7, 8}}), Platform::IndexOutOfRangeException);
    EXPECT_EQ(GetLocalPositions2D(list), (std::vector<glm::vec2>{{7, 8}, {2, 0}}));

    SetLocalEulerAngleZ(list, std::vector<int>{15, 45});
    EXPECT_NEAR(GetLocalEulerAnglesZ(list[1]), 45.0f, 1e-3f);

    std::vector<std::vector<Marker*>> nested{{list[0]}, {list[1]}};
    // The inner lists are walked as well, so one call scales every component; z stays at 1.
    SetLocalScale(nested, 3.0f);
    ExpectNear(GetLocalScale(list[1]), glm::vec3(3, 3, 1), "nested list scale");

    Sorvel::ComponentCollectionExtensionMethods::SetActive(list, std::vector<bool>{false, true});
    EXPECT_FALSE(list[0]->transform()->ActiveSelf());
    EXPECT_TRUE(list[1]->transform()->ActiveSelf());
    Sorvel::BehaviourExtensionMethods::SetEnabled(list, false);
    EXPECT_FALSE(list[1]->Enabled());
}

TEST_F(ComponentExtensionMethodsTest, DestroyNodeAllEmptiesEverySlotAndStopsAtAnEmptyElement) {
    std::vector<Marker*> array{Make("a"), nullptr, Make("c")};
    Platform::Ref<Node> a(array[0]->transform()), c(array[2]->transform());
    // Works slot by slot: the first node is marked for destruction and its slot set to null, then
    // the empty second slot throws, so the third is never reached.
    EXPECT_THROW(Sorvel::ComponentCollectionExtensionMethods::DestroyNodeAll(array), Platform::NullReferenceException);
    EXPECT_EQ(array[0], nullptr);
    EXPECT_NE(array[2], nullptr);
    // Destruction of the first node is carried out at the end of this frame, while the third was
    // never marked and survives.
    engine.Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(c);
    // A null pointer to the list itself is accepted and does nothing, unlike a null element inside
    // it.
    EXPECT_NO_THROW(Sorvel::ComponentCollectionExtensionMethods::DestroyNodeAll(static_cast<std::vector<Marker*>*>(nullptr)));

    std::vector<Marker*> parents{Make("p")};
    Counter* inChild = Node::Create("child", parents[0]->transform())->AddComponent<Counter>();
    EXPECT_EQ(Sorvel::ComponentCollectionExtensionMethods::GetComponentInChildren<Counter>(parents), (std::vector<Counter*>{inChild}));
}
