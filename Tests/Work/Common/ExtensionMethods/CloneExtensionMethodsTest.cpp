/*
 * Checks how copies of a template node are made and laid out in rows, columns and grids. The
 * position rules are tested first as plain functions from a count, a column limit and a spacing to
 * a list of points. The Clone forms are then run on a real node tree, and the local positions of
 * the copies are compared with the same kind of list. Templates start inactive and away from the
 * origin, so a copy that kept either property would show up.
 */
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/LayoutRule/GetSizeComponent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {
namespace {

using Platform::Node;
using namespace CloneExtensionMethods;
using Points = std::vector<glm::vec2>;

class Card final : public Platform::Component {};
PLATFORM_REGISTER_COMPONENT(Card, CloneTestCard);

// Reads x and y alone; the depth is kept from the template and is checked separately.
Points Local(const std::vector<Card*>& copies) {
    Points out;
    for (Card* c : copies) out.emplace_back(c->GetNode()->LocalPosition().x, c->GetNode()->LocalPosition().y);
    return out;
}

TEST(ClonePositions, TheRulesGiveTheWorkedValues) {
    struct Case { const char* rule; Points got; Points expected; };
    const glm::vec2 one(1.0f);
    // Centred grids start at minus half the width and plus half the height. Five by 3 has 3
    // columns and 2 rows, so x runs from -1 to 1 and y is 0.5, then -0.5. A short last row starts
    // at the left and is not centred. From the bottom left, the short row comes first and on top:
    // two points at y = 1, then three at y = 0.
    for (const Case& c : {
             Case{"centred 5 by 3", GetCenterPositions(5, 3, one), {{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {0, -0.5f}}},
             Case{"centred row, spacing 2", GetCenterPositions(3, kNoColumnLimit, glm::vec2(2)), {{-2, 0}, {0, 0}, {2, 0}}},
             Case{"centred 4 by 3: the fourth under the first", GetCenterPositions(4, 3, one), {{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-1, -0.5f}}},
             Case{"a limit above the count is one row", GetCenterPositions(3, 10, glm::vec2(2)), {{-2, 0}, {0, 0}, {2, 0}}},
             Case{"centred column: the first on top", GetCenterPositions(3, 1, glm::vec2(5, 1)), {{0, 1}, {0, 0}, {0, -1}}},
             Case{"top-left 4 by 3", GetLeftTopPositions(4, 3, one), {{0, 0}, {1, 0}, {2, 0}, {0, -1}}},
             Case{"bottom-left column", GetLeftBottomPositions(3, 1, one), {{0, 2}, {0, 1}, {0, 0}}},
             Case{"bottom-left 5 by 3: the short row on top", GetLeftBottomPositions(5, 3, one), {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 0}}},
             Case{"none", GetCenterPositions(0, 3, one), {}},
         }) {
        EXPECT_EQ(c.got, c.expected) << c.rule;
    }
    // A limit of zero columns could never place a copy, so it is refused.
    EXPECT_THROW(GetCenterPositions(3, 0, one), Platform::ArgumentOutOfRangeException);
}

class CloneTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the engine exists when the parent node is created.
    Platform::Engine engine;
    Node* parent = Node::Create("Parent");
    // Position, scale and the inactive state all differ from a new node's usual values, so the
    // tests can tell what a copy takes over: scale and depth are kept, x and y are replaced.
    Card* MakeTemplate(glm::vec3 at = {3, 4, -0.5f}) {
        Node* node = Node::Create("Template", parent);
        node->SetLocalPosition(at);
        node->SetLocalScale({0.5f, 0.5f, 1});
        node->SetActive(false);
        return node->AddComponent<Card>();
    }
};

TEST_F(CloneTest, CopiesAreActiveUnderTheParentKeepTheTemplatesDepthAndTheTemplateStaysHidden) {
    Card* tpl = MakeTemplate();
    auto copies = Clone(tpl, 3, 1.5f);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(Local(copies), (Points{{-1.5f, 0}, {0, 0}, {1.5f, 0}})) << "centred on the parent's origin, not on the template";
    for (Card* c : copies) {
        EXPECT_TRUE(c->GetNode()->ActiveSelf());
        EXPECT_EQ(c->GetNode()->Parent(), parent);
        EXPECT_EQ(c->GetNode()->LocalPosition().z, -0.5f);
        EXPECT_EQ(c->GetNode()->LocalScale(), glm::vec3(0.5f, 0.5f, 1));
    }
    EXPECT_FALSE(tpl->GetNode()->ActiveSelf());
    EXPECT_EQ(Local(Clone(tpl, 2)), (Points{{0, 0}, {0, 0}})) << "no spacing: all at the origin";
}

TEST_F(CloneTest, OneCopyPerCharacterOfAText) {
    // The text has three characters but nine bytes in UTF-8, so three copies show that characters
    // are counted.
    EXPECT_EQ(Local(Clone(MakeTemplate(), std::string("りんご"), 1.5f)), (Points{{-1.5f, 0}, {0, 0}, {1.5f, 0}}));
}

TEST_F(CloneTest, OneCopyPerDataElementUnderAnotherParentInAGrid) {
    Node* other = Node::Create("Other");
    auto copies = Clone(MakeTemplate(), 4, other, 2, glm::vec2(2, 1));
    // Two columns 2 apart give x = -1 and 1, and two rows 1 apart give y = 0.5 and -0.5, filled
    // row by row.
    EXPECT_EQ(Local(copies), (Points{{-1, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {1, -0.5f}}));
    EXPECT_EQ(copies[0]->GetNode()->Parent(), other);
    EXPECT_EQ(Clone(MakeTemplate(), std::vector<int>{}).size(), 0u);
}

TEST_F(CloneTest, TheSizeFormsSpaceByTheTemplatesSizeAndTheColumnsReadTopDown) {
    Card* tpl = MakeTemplate();
    auto* sprite = tpl->GetNode()->AddComponent<Platform::SpriteRenderer>();
    sprite->SetDrawMode(Platform::SpriteDrawMode::Sliced);
    // The steps below are 1.25 across and 0.75 down, 0.25 more than this size on both axes. The
    // node's scale of 0.5 does not shrink them.
    sprite->SetSize({1.0f, 0.5f});
    tpl->GetNode()->AddComponent<GetSizeComponent>();
    const std::vector<std::string> words{"a", "b", "c"};
    EXPECT_EQ(Local(CloneHorizontal(tpl, words)), (Points{{-1.25f, 0}, {0, 0}, {1.25f, 0}}));
    EXPECT_EQ(Local(CloneVertical(tpl, words)), (Points{{0, 0.75f}, {0, 0}, {0, -0.75f}})) << "centred, first on top";
    // The lowest copy stands at y = 0 and the others go up by 0.75, yet the first word is still
    // the top one at 1.5.
    EXPECT_EQ(Local(CloneVerticalFromBottom(tpl, words)), (Points{{0, 1.5f}, {0, 0.75f}, {0, 0}})) << "standing on the origin, first on top";
    EXPECT_EQ(Local(CloneGrid(tpl, words, 2)), (Points{{-0.625f, 0.375f}, {0.625f, 0.375f}, {-0.625f, -0.375f}}));
}

TEST_F(CloneTest, CornerAnchoredGrids) {
    // A single number as spacing applies to both axes. The results match the worked grids above,
    // which ties these forms to the same rules.
    EXPECT_EQ(Local(CloneLeftTop(MakeTemplate(), 4, 3, 1.0f)), (Points{{0, 0}, {1, 0}, {2, 0}, {0, -1}}));
    EXPECT_EQ(Local(CloneVerticalFromBottom(MakeTemplate(), 5, 3, 1.0f)), (Points{{0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 0}}));
}

}  // namespace
}  // namespace MyProject
