/*
 * Copies a hidden template component onto 2D points and checks where the copies land, under which
 * parent and in what state. The fixture builds the template inactive under a parent of its own,
 * and the tests hand it to overloads that take plain points, a stored layout with a spacing, or an
 * explicit count. Positions are compared in local space, with x and y coming from the point and z
 * from the template.
 */
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {
namespace {

using Platform::Node;
using namespace CommonLayoutExtensionMethods;

class Counter final : public Platform::Component {};
PLATFORM_REGISTER_COMPONENT(Counter, CommonLayoutTestCounter);

class CommonLayoutTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Node* parent = Node::Create("Parent");
    Counter* tpl = nullptr;
    void SetUp() override {
        Node* node = Node::Create("Template", parent);
        // The x and y of 7 match no expected position, so a copy that kept the template's place
        // would fail; -0.5 is the depth the copies must carry over.
        node->SetLocalPosition({7, 7, -0.5f});
        node->SetActive(false);
        tpl = node->AddComponent<Counter>();
    }
    // Three stored points in grid units (a made-up row of the layout table).
    CommonLayoutMaster Layout() const { return CommonLayoutMaster(3, "three", 3, 1, {{-1, 0}, {0, 1}, {1, 0}}); }
    static glm::vec3 P(Counter* c) { return c->GetNode()->LocalPosition(); }
};

TEST_F(CommonLayoutTest, CopiesLandOnThePointsKeepTheTemplatesDepthAndTheTemplateStaysHidden) {
    auto copies = InstantiatesFromSceneObject(tpl, std::vector<glm::vec2>{{-1, 0}, {0, 0}, {1, 0}});
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(P(copies[0]), glm::vec3(-1, 0, -0.5f));
    EXPECT_EQ(P(copies[2]), glm::vec3(1, 0, -0.5f));
    for (Counter* c : copies) EXPECT_TRUE(c->GetNode()->ActiveSelf());
    EXPECT_FALSE(tpl->GetNode()->ActiveSelf());
}

TEST_F(CommonLayoutTest, AStoredLayoutIsScaledByTheSpacingPerAxis) {
    auto copies = InstantiatesFromSceneObject(tpl, Layout(), glm::vec2(2, 3));
    ASSERT_EQ(copies.size(), 3u) << "the layout's own count";
    EXPECT_EQ(P(copies[0]), glm::vec3(-2, 0, -0.5f));
    EXPECT_EQ(P(copies[1]), glm::vec3(0, 3, -0.5f));
    // The two values set the count here, not the three stored points, and a single float serves as
    // the spacing: the second point (0, 1) times 1.5 gives (0, 1.5).
    auto two = InstantiatesFromSceneObject(tpl, std::vector<char>{'a', 'b'}, Layout(), 1.5f);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(P(two[1]), glm::vec3(0, 1.5f, -0.5f));
}

TEST_F(CommonLayoutTest, ACountOfZeroMakesNothingAndLeavesTheTemplateAlone) {
    Node* other = Node::Create("Other");
    EXPECT_TRUE(InstantiatesFromSceneObject(tpl, 0, Layout(), 1.0f).empty());
    EXPECT_TRUE(InstantiatesFromSceneObject(tpl, 0, other, Layout(), glm::vec2(1)).empty());
    EXPECT_TRUE(InstantiatesFromSceneObject(tpl, std::vector<glm::vec2>{}).empty());
    // The one child left is the template itself, which the fixture created under this parent.
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(other->ChildCount(), 0);
    EXPECT_FALSE(tpl->GetNode()->ActiveSelf());
}

TEST_F(CommonLayoutTest, AnotherParentTakesTheCopies) {
    Node* other = Node::Create("Other");
    auto copies = InstantiatesFromSceneObject(tpl, other, std::vector<glm::vec2>{{4, 5}});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetNode()->Parent(), other);
    EXPECT_EQ(P(copies[0]), glm::vec3(4, 5, -0.5f));
}

}  // namespace
}  // namespace MyProject
