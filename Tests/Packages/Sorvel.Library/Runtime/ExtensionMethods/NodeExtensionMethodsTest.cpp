/*
 * Checks node helpers for components, parenting and transforms, their counterparts for
 * collections, and the text conversion of lists. Much of it concerns lifetime: a destroyed object
 * can still be allocated, a Ref to it then tests false, and each helper either skips such an
 * object or throws. Deferred destruction takes effect when the engine steps, while the immediate
 * forms act before they return, so the place of engine.Step() in a test is part of what it checks.
 * Every test gets its own engine from the fixture, created before any node.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeCollectionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

using namespace Sorvel::NodeExtensionMethods;
using Platform::Node;
using Platform::Ref;

namespace {

struct Switchable final : Platform::Component {};
struct Other final : Platform::Component {};

class NodeExtensionMethodsTest : public ::testing::Test {
protected:
    Platform::Engine engine;
};

}  // namespace

TEST_F(NodeExtensionMethodsTest, SetEnabledInChildrenLeavesTheOwnComponentAndReachesInactiveOnes) {
    Node* self = Node::Create("self");
    auto* own = self->AddComponent<Switchable>();
    Node* hidden = Node::Create("hidden", self);
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Switchable>();
    // This node is active itself but sits below an inactive one, so the call has to walk through
    // inactive nodes and reach more than direct children.
    auto* inGrandchild = Node::Create("deep", hidden)->AddComponent<Switchable>();

    SetEnabledInChildrenWithoutSelfIncludeInactive<Switchable>(self, false);
    EXPECT_TRUE(own->Enabled());
    EXPECT_FALSE(inHidden->Enabled());
    EXPECT_FALSE(inGrandchild->Enabled());
}

TEST_F(NodeExtensionMethodsTest, CompanionComponents) {
    Node* n = Node::Create("n");
    EXPECT_FALSE(HasComponent<Switchable>(n));
    // The first call adds the component and the second returns the same one, so repeated calls do
    // not pile up duplicates.
    auto* s = GetOrAddComponent<Switchable>(n);
    EXPECT_EQ(GetOrAddComponent<Switchable>(n), s);
    // The Ref is taken before the removal because it can be asked afterwards whether the object is
    // still alive; the raw pointer cannot.
    Ref<Switchable> ref(s);
    RemoveComponentImmediate<Switchable>(n);
    EXPECT_FALSE(ref) << "removed at once, not at the end of the frame";
    // Removing a component that is not there does nothing, but a null node throws in the next
    // check; it is not answered with false.
    EXPECT_NO_THROW(RemoveComponentImmediate<Switchable>(n));
    EXPECT_THROW(HasComponent<Switchable>(nullptr), Platform::NullReferenceException);
}

TEST_F(NodeExtensionMethodsTest, MoveToGrandparentKeepsWorldPlacementAndLeavesRootsAlone) {
    Node* top = Node::Create("top");
    top->SetLocalPosition({10, 0, 0});
    Node* mid = Node::Create("mid", top);
    mid->SetLocalPosition({5, 0, 0});
    Node* leaf = Node::Create("leaf", mid);
    leaf->SetLocalPosition({1, 0, 0});

    // World x of leaf is 10 + 5 + 1 = 16. Under top, which is at 10, the local x must become 6 to
    // keep it there. top has no parent, so its entry in the list changes nothing.
    MoveToGrandparent(std::vector<Node*>{leaf, top});
    EXPECT_EQ(leaf->Parent(), top);
    EXPECT_FLOAT_EQ(leaf->LocalPosition().x, 6.0f);
    EXPECT_EQ(top->Parent(), nullptr);
    // Now the parent is a root, so there is no grandparent and leaf becomes a root itself, with
    // world x still 16.
    MoveToGrandparent(leaf);
    EXPECT_EQ(leaf->Parent(), nullptr);
    EXPECT_FLOAT_EQ(GetPosition(leaf).x, 16.0f);
}

TEST_F(NodeExtensionMethodsTest, SetParentWithADestroyedComponentGoesToTheRoot) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({3, 0, 0});
    Node* child = Node::Create("child", parent);
    auto* gone = Node::Create("gone")->AddComponent<Other>();
    Platform::DestroyImmediate(gone);  // still allocated until the frame ends
    // The pointer is not null, but the component it points to is destroyed and is handled like a
    // null parent. The child keeps its world x of 3 while it is detached.
    SetParent(child, gone);
    EXPECT_FALSE(HasParent(child));
    EXPECT_FLOAT_EQ(GetPosition(child).x, 3.0f);
    SetParent(child, parent);
    EXPECT_EQ(GetParent(child), parent);
}

TEST_F(NodeExtensionMethodsTest, IntegerEulerListsAndTransformChannels) {
    std::vector<Node*> nodes{Node::Create("a"), Node::Create("b")};
    // Set first, because the integer lists carry only x and y: the z angle of 30 must survive the
    // call below.
    SetLocalEulerAngleZ(nodes[0], 30.0f);
    SetLocalEulerAngles(nodes, std::vector<glm::ivec2>{{10, 20}, {0, 45}});
    EXPECT_NEAR(GetLocalEulerAnglesX(nodes[0]), 10.0f, 1e-3f);
    EXPECT_NEAR(GetLocalEulerAnglesY(nodes[0]), 20.0f, 1e-3f);
    EXPECT_NEAR(GetLocalEulerAnglesZ(nodes[0]), 30.0f, 1e-3f);
    // Two nodes but one entry, so the lookup for the second node runs past the end of the list.
    EXPECT_THROW(SetLocalEulerAngles(nodes, std::vector<glm::ivec2>{{1, 1}}), Platform::IndexOutOfRangeException);

    Node* plain = Node::Create("plain");
    SetLocalPosition(plain, 1.0f, 2.0f, 3.0f);
    // The form with two numbers leaves z as it was, hence (4, 5, 3).
    SetLocalPosition(plain, 4.0f, 5.0f);
    EXPECT_EQ(GetLocalPosition(plain), glm::vec3(4, 5, 3));
    AddLocalScaleZ(plain, 1.0f);
    EXPECT_EQ(GetLocalScale(plain), glm::vec3(1, 1, 2));
    // The offset from the node is (6, 5, 3) - (4, 5, 3) = (2, 0, 0). Dividing by the scale (1, 1,
    // 2) leaves it unchanged.
    EXPECT_EQ(InverseTransformPoint(plain, glm::vec3(6, 5, 3)), glm::vec3(2, 0, 0));
}

TEST_F(NodeExtensionMethodsTest, DestroyAllEmptiesTheSlotsAndDestroysAtTheEndOfTheFrame) {
    std::vector<Node*> array{Node::Create("a"), Node::Create("b"), Node::Create("c")};
    std::vector<Ref<Node>> watch(array.begin(), array.end());
    // The slots are nulled during the call but the nodes live on until the frame ends. The Refs
    // were taken beforehand since the array no longer leads to the nodes.
    Sorvel::NodeCollectionExtensionMethods::DestroyAll(array);
    EXPECT_EQ(array, (std::vector<Node*>(3, nullptr)));
    EXPECT_TRUE(watch[2]);
    engine.Step();
    for (auto& w : watch) EXPECT_FALSE(w);

    // The null entry checks that empty slots are tolerated. This form takes a pointer to the list,
    // destroys at once and leaves the list empty, where DestroyAll keeps its length.
    std::vector<Node*> list{Node::Create("d"), nullptr};
    Ref<Node> d(list[0]);
    Sorvel::NodeCollectionExtensionMethods::DestroyImmediateAllAndClear(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(d);
    // A null list is ignored. The cast is needed to choose the pointer overload.
    EXPECT_NO_THROW(Sorvel::NodeCollectionExtensionMethods::DestroyAll(static_cast<std::vector<Node*>*>(nullptr)));
}

TEST_F(NodeExtensionMethodsTest, DestroyIfNotNullOnAnArraySkipsDestroyedSlots) {
    std::vector<Ref<Node>> array{Node::Create("a"), Node::Create("b"), Node::Create("c")};
    Node* second = array[1].Get();
    Platform::DestroyImmediate(second);
    // Copied out because the call clears the slot, and the node's end can be seen only through
    // another Ref.
    Ref<Node> first = array[0];

    Sorvel::EngineObjectExtensionMethods::DestroyIfNotNull(array);
    EXPECT_EQ(array[0].Raw(), nullptr);
    // Raw gives the stored pointer without asking whether the object is alive, which is how a kept
    // slot can be told from a cleared one.
    EXPECT_EQ(array[1].Raw(), second) << "a slot that counts as null is kept as it was";
    EXPECT_EQ(array[2].Raw(), nullptr);
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_NO_THROW(Sorvel::EngineObjectExtensionMethods::DestroyIfNotNull(static_cast<std::vector<Ref<Node>>*>(nullptr)));
}

TEST_F(NodeExtensionMethodsTest, CollectionLookupsAndActivation) {
    std::vector<Node*> nodes{Node::Create("a"), Node::Create("b")};
    auto* onA = nodes[0]->AddComponent<Other>();
    Node* hidden = Node::Create("hidden", nodes[1]);
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Other>();

    using namespace Sorvel::NodeCollectionExtensionMethods;
    // Results line up with the input by index: a node without a match gives null and is not
    // dropped.
    EXPECT_EQ(GetComponent<Other>(nodes), (std::vector<Other*>{onA, nullptr}));
    // The component below nodes[1] sits on an inactive child, so it is found only when the flag in
    // the next call includes inactive nodes.
    EXPECT_EQ(GetComponentInChildren<Other>(nodes), (std::vector<Other*>{onA, nullptr}));
    EXPECT_EQ(GetComponentInChildren<Other>(nodes, true), (std::vector<Other*>{onA, inHidden}));
    SetActiveAll(nodes, false);
    EXPECT_FALSE(nodes[0]->ActiveSelf());
    EXPECT_FALSE(nodes[1]->ActiveSelf());
}

TEST_F(NodeExtensionMethodsTest, IfNotNullFormsIgnoreDestroyedNodes) {
    Node* n = Node::Create("n");
    Ref<Node> ref(n);
    // The qualified name keeps argument-dependent lookup from also considering
    // Platform::DestroyImmediate, as Node belongs to that namespace. No engine step may follow in
    // this test: n is still used as a raw pointer and its memory lasts only until the frame ends.
    Sorvel::NodeExtensionMethods::DestroyImmediate(n);
    EXPECT_NO_THROW(SetActiveIfNotNull(ref, true));
    EXPECT_NO_THROW(ToggleActiveIfNotNull(n, true));
    EXPECT_NO_THROW(DestroyIfNotNull(n));
    // The plain form does not skip a destroyed node, and it throws a different exception from the
    // one HasComponent gives for null.
    EXPECT_THROW(SetActive(n, true), Platform::InvalidOperationException);
}

TEST_F(NodeExtensionMethodsTest, GetStringGivesTheTextFormOfEveryElement) {
    EXPECT_EQ(Sorvel::ObjectExtensionMethods::GetString(std::vector<int>{1, -2}), (std::vector<std::string>{"1", "-2"}));
    EXPECT_EQ(Sorvel::ObjectExtensionMethods::GetString(std::vector<float>{1.5f}), (std::vector<std::string>{"1.5"}));
    EXPECT_TRUE(Sorvel::ObjectExtensionMethods::GetString(std::vector<int>{}).empty());
    std::string text = "x";
    // A null element throws; it does not become empty text.
    EXPECT_THROW(Sorvel::ObjectExtensionMethods::GetString(std::vector<const std::string*>{&text, nullptr}), Platform::NullReferenceException);
}
