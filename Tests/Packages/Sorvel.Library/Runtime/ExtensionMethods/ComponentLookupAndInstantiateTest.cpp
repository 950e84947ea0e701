/*
 * Builds small node trees and checks two groups of helpers on them: copying a component or node
 * from a template, and looking up components or nodes from a starting node. The copying tests
 * follow the template's active flag, the parent and the position of each copy, including what is
 * left behind when a call throws. The lookup tests cover search by type name and the variants that
 * report a miss through a hook. These two hooks are reached through functions returning references
 * and outlive a single test, so the fixture clears them after every test. Creation order matters,
 * because sibling indexes and search results follow it.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentInChildrenTypeStringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

using Platform::Node;

namespace CompextLookup {
// Looked up but not copied here, so unlike Piece it is not registered. The type-name test finds it
// by its bare name, without the namespace.
struct ModeSelectScene final : Platform::Component {};
struct Piece final : Platform::Component {};
}  // namespace CompextLookup

// Copies go through the template description, which needs the type registered.
PLATFORM_REGISTER_COMPONENT(CompextLookup::Piece, CompextPiece);

namespace {

using CompextLookup::ModeSelectScene;
using CompextLookup::Piece;
namespace Inst = Sorvel::ObjectInstantiateExtensionMethods;
namespace Log = Sorvel::GetComponentWithLogExtensionMethods;

class ComponentLookupAndInstantiateTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // A hook installed by a test captures that test's local vector by reference. Left in place, it
    // would write to a dead object at the next miss, and the "no hook" check would depend on test
    // order.
    void TearDown() override {
        Log::OnFailureGetComponent() = nullptr;
        Log::OnFailureFind() = nullptr;
    }
};

}  // namespace

TEST_F(ComponentLookupAndInstantiateTest, SceneTemplateCopiesStartActiveAndTheTemplateEndsInactive) {
    Node* parent = Node::Create("parent");
    Piece* tpl = Node::Create("template", parent)->AddComponent<Piece>();

    // The template starts active with sibling index 0, so this first copy takes index 1 under the
    // same parent. The call turns the template itself off once the copy exists.
    Piece* copy = Inst::InstantiateFromSceneObject(tpl);
    EXPECT_TRUE(copy->transform()->ActiveSelf());
    EXPECT_EQ(copy->transform()->Parent(), parent);
    EXPECT_FALSE(tpl->transform()->ActiveSelf()) << "an active template ends inactive";

    // A count of zero gives an empty list and still leaves the template inactive.
    EXPECT_TRUE(Inst::InstantiatesFromSceneObject(tpl, 0).empty());
    EXPECT_FALSE(tpl->transform()->ActiveSelf());

    // This overload makes one copy per list element, so five records give five copies.
    std::vector<std::string> records(5);
    std::vector<Piece*> copies = Inst::InstantiatesFromSceneObject(tpl, records);
    ASSERT_EQ(copies.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(copies[i]->transform()->ActiveInHierarchy());
        // The template holds index 0 and the earlier copy index 1, so the five new ones take 2 to
        // 6.
        EXPECT_EQ(copies[i]->transform()->GetSiblingIndex(), 2 + i) << "creation order";
    }
    EXPECT_FALSE(tpl->transform()->ActiveSelf());

    Node* other = Node::Create("other");
    std::vector<Node*> parents{other, parent};
    // Copy i goes under parents[i], so the list needs at least as many entries as the count.
    std::vector<Piece*> spread = Inst::InstantiatesFromSceneObject(tpl, 2, parents);
    EXPECT_EQ(spread[0]->transform()->Parent(), other);
    EXPECT_EQ(spread[1]->transform()->Parent(), parent);
}

TEST_F(ComponentLookupAndInstantiateTest, AFailedSceneTemplateCopyLeavesTheTemplateActive) {
    Piece* tpl = Node::Create("template")->AddComponent<Piece>();
    tpl->transform()->SetActive(false);
    // Two copies are asked for but there is one parent, so fetching parents[1] throws. The
    // template was inactive before the call and is active after it: it is switched on for copying
    // and off again only when the copies are done. Callers that catch the exception must expect
    // the changed flag.
    EXPECT_THROW(Inst::InstantiatesFromSceneObject(tpl, 2, std::vector<Node*>{Node::Create("only")}), Platform::IndexOutOfRangeException);
    EXPECT_TRUE(tpl->transform()->ActiveSelf());
    // A negative count throws; it is not treated as zero.
    EXPECT_THROW(Inst::Instantiates(tpl, -1), Platform::OverflowException);
}

TEST_F(ComponentLookupAndInstantiateTest, PlacementOfCopies) {
    Node* tplNode = Node::Create("template");
    tplNode->SetLocalPosition({1, 2, 0});
    Piece* tpl = tplNode->AddComponent<Piece>();
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({100, 50, 0});

    // With just a parent, the local position is carried over: local (1, 2, 0) under a parent at
    // (100, 50, 0) puts the copy at world (101, 52, 0).
    Piece* local = Inst::Instantiate(tpl, parent);
    EXPECT_EQ(local->transform()->LocalPosition(), glm::vec3(1, 2, 0));
    // The flag keeps the world position instead, so the local one becomes (-99, -48, 0).
    Piece* kept = Inst::Instantiate(tpl, parent, true);
    EXPECT_EQ(kept->transform()->Position(), glm::vec3(1, 2, 0));
    // An explicit position is in world space even when a parent is given. glm::quat takes w first,
    // so (1, 0, 0, 0) is no rotation.
    Piece* placed = Inst::Instantiate(tpl, glm::vec3(7, 8, 9), glm::quat(1, 0, 0, 0), parent);
    EXPECT_EQ(placed->transform()->Position(), glm::vec3(7, 8, 9));
    EXPECT_EQ(placed->transform()->Parent(), parent);
    Node* rootCopy = Inst::Instantiate(tplNode, glm::vec3(3, 3, 3));
    EXPECT_EQ(rootCopy->Parent(), nullptr);
    EXPECT_EQ(rootCopy->Position(), glm::vec3(3, 3, 3));

    EXPECT_EQ(Inst::Instantiates(tpl, 3, parent).size(), 3u);
    // Three single copies (local, kept, placed) plus the three just made. rootCopy has no parent
    // and does not count.
    EXPECT_EQ(parent->ChildCount(), 6);
    // The cast selects the overload with a parent. A null parent throws here; it does not mean
    // "place at the root".
    EXPECT_THROW(Inst::Instantiate(tpl, static_cast<Node*>(nullptr)), Platform::NullReferenceException);
    EXPECT_THROW(Inst::Instantiate(static_cast<Piece*>(nullptr)), Platform::NullReferenceException);
}

TEST_F(ComponentLookupAndInstantiateTest, TypeNameLookupsTakeAtMostOneComponentPerNode) {
    namespace TS = Sorvel::GetComponentInChildrenTypeStringExtensionMethods;
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    auto* first = a->AddComponent<ModeSelectScene>();
    // A second component of the same type on one node, which the list lookup below must leave out.
    a->AddComponent<ModeSelectScene>();
    auto* second = b->AddComponent<ModeSelectScene>();
    Node* hidden = Node::Create("hidden", root);
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<ModeSelectScene>();

    EXPECT_EQ(TS::GetComponentInChildren(root, "ModeSelectScene"), first);
    EXPECT_EQ(TS::GetComponentsInChildren(root, "ModeSelectScene"), (std::vector<Platform::Component*>{first, second}));
    // With inactive nodes included, the hidden one comes last because it was created last under
    // root.
    EXPECT_EQ(TS::GetComponentsInChildren(root, "ModeSelectScene", true).back(), inHidden);
    EXPECT_EQ(TS::GetComponentInChildren(root, "Unknown"), nullptr);
}

TEST_F(ComponentLookupAndInstantiateTest, MissesReachTheHooksOnlyWhenInstalled) {
    Node* root = Node::Create("root");
    Piece* own = root->AddComponent<Piece>();
    Node* child = Node::Create("child", root);

    EXPECT_EQ(Log::GetComponentWithLog<ModeSelectScene>(root), nullptr) << "no hook: a plain miss";

    std::vector<std::string> calls;
    Log::OnFailureGetComponent() = [&](const std::string& method, Node* node, std::type_index type) {
        // The hook receives the type that was searched for, so this check holds only for
        // ModeSelectScene misses.
        EXPECT_EQ(type, std::type_index(typeid(ModeSelectScene)));
        calls.push_back(method + "@" + node->Name());
    };
    Log::OnFailureFind() = [&](const std::string& method, Node* node, const std::string& name) {
        calls.push_back(method + "@" + node->Name() + ":" + name);
    };

    // Lookups that succeed must leave both hooks silent. The variant without self starts above
    // child and so still finds the component on root.
    EXPECT_EQ(Log::GetComponentWithLog<Piece>(root), own);
    EXPECT_EQ(Log::GetComponentInParentWithLog<Piece>(child), own);
    EXPECT_EQ(Log::GetComponentInParentWithoutSelfWithLog<Piece>(child), own);
    EXPECT_EQ(Log::FindNodeWithLog(root, "child"), child);
    EXPECT_TRUE(calls.empty());

    // Replaced because the misses below search for Piece, which the type check in the first hook
    // would reject. The find hook stays installed.
    Log::OnFailureGetComponent() = [&](const std::string& method, Node* node, std::type_index) { calls.push_back(method + "@" + node->Name()); };
    EXPECT_EQ(Log::GetComponentInChildrenWithoutSelfWithLog<Piece>(root), nullptr) << "the own component is left out";
    EXPECT_EQ(Log::GetComponentInParentWithoutSelfWithLog<Piece>(root), nullptr);
    // The node "child" exists but has no Piece, so the component hook reports it, naming the
    // starting node and not the child. In the next call no node has the name, so the find hook
    // reports that along with the name.
    EXPECT_EQ(Log::FindComponentWithLog<Piece>(root, "child"), nullptr);
    EXPECT_EQ(Log::FindComponentWithLog<Piece>(own, "missing"), nullptr);
    EXPECT_EQ(Log::FindDeepWithLog(root, "nowhere"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"GetComponentInChildrenWithoutSelfWithLog@root", "GetComponentInParentWithoutSelfWithLog@root", "FindComponentWithLog@root",
                                               "FindComponentWithLog@root:missing", "FindDeepWithLog@root:nowhere"}));
}
