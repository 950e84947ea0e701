/*
 * Builds block, shape and answer buttons from small JSON templates and checks what Setup makes of
 * them. A figure goes in as a flat array of cells; the tests then read back the pieces, their
 * places or colours, the collider size, the checkmark and the click. Setup has to come first,
 * because the pieces are made from a hidden source node at that point. The counting test goes one
 * step further and runs the number effect over blocks that are already placed.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/AnswerButton/AnswerButton.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace MyProject {
namespace {

using namespace NumberHalf::NumberBoxCount1;
using WisdomFallShape1::ShapeData;

// A block button: the hidden block template carries its counted number, the checkmark is its own node.
const char* kBlockButton = R"({"name": "Button", "components": [
    {"type": "BoxCollider2D"}, {"type": "ButtonEvent"},
    {"type": "NumberBoxCount1BlockButton", "m_blockPanel": {"node": "Panel", "component": "NumberBoxCount1BlockPanel"},
     "m_button": {"node": "", "component": "ButtonEvent"}, "m_boxCollider2D": {"node": "", "component": "BoxCollider2D"},
     "m_tweenCheckmark": {"node": "Check", "component": "TweenCheckmark"}, "m_checkMarkOffset": 0.25}],
  "children": [
    {"name": "Panel", "components": [{"type": "NumberBoxCount1BlockPanel",
        "m_spriteRendererSource": {"node": "Panel/Block", "component": "SpriteRenderer"}}],
     "children": [{"name": "Block", "active": false, "components": [{"type": "SpriteRenderer"}],
                   "children": [{"name": "Number", "components": [{"type": "TextMesh"}, {"type": "CorrectNumberEffect"}]}]}]},
    {"name": "Check", "position": [0, 0, -1], "components": [{"type": "TweenCheckmark"}]}]})";

// Fixture for the block button tests, which use the frame stepping and the record of spoken
// numbers from the counting fixture.
class BlockButtonTest : public CountingTest::CountingTest {
protected:
    // Parses the template afresh on each call, so the returned button has not been set up and its
    // panel has no figure yet.
    BlockButton* Make() {
        auto* button = Platform::Instantiate(*Platform::Template::Parse(kBlockButton, "block"))->GetComponent<BlockButton>();
        return button;
    }
    // Lists the block positions in the order of Blocks(), without z. The order matters to callers,
    // since the result is compared with a list and not with a set.
    static std::vector<glm::vec2> Places(const BlockPanel* panel) {
        std::vector<glm::vec2> out;
        for (const auto& block : panel->Blocks()) out.push_back(glm::vec2(block.Get()->GetNode()->LocalPosition()));
        return out;
    }
};

TEST_F(BlockButtonTest, AFigurePlacesOneBlockPerFilledCellWithTheCheckmarkPastItsBottomRight) {
    BlockButton* button = Make();
    int clicks = 0;
    // Cells run row by row from the top: 1 1 0, then 0 1 1. A zero makes no block, so four blocks
    // come out of six cells.
    const int cells[] = {1, 1, 0, 0, 1, 1};
    button->Setup(ShapeData(3, 2, cells), CommonSpriteColorType::RED, [&] { ++clicks; });
    // Distance between the centres of neighbouring blocks. The figure is centred on the panel, so
    // three columns stand at -s, 0 and s, and two rows at s/2 and -s/2. The value and its half are
    // exact in binary, which is why the positions can be compared without a tolerance.
    const float s = 1.40625f;
    EXPECT_EQ(Places(button->Panel()), (std::vector<glm::vec2>{{-s, s / 2}, {0, s / 2}, {0, -s / 2}, {s, -s / 2}}));
    for (const auto& block : button->Panel()->Blocks()) EXPECT_TRUE(block.Get()->GetNode()->ActiveSelf());
    const glm::vec3 check = button->Checkmark()->GetNode()->LocalPosition();
    // The checkmark starts from the centre of the bottom right cell, (s, -s/2), and moves out by
    // the template's offset of 0.25 on both axes: x = 1.65625 and y = -0.953125.
    EXPECT_FLOAT_EQ(check.x, s + 0.25f);
    EXPECT_FLOAT_EQ(check.y, -s / 2 - 0.25f);
    // The depth comes from the template; Setup must change x and y only.
    EXPECT_EQ(check.z, -1.0f);
    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(clicks, 1);

    // Four columns and three rows: 1 1 1 1, 0 1 1 0, 1 1 1 1. Ten cells are filled, so a panel
    // that kept the four earlier blocks would hold fourteen.
    const int grid[] = {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1};
    button->Setup(ShapeData(4, 3, grid), CommonSpriteColorType::BLUE, [] {});
    Frames(1);
    EXPECT_EQ(button->Panel()->Blocks().size(), 10u) << "a new figure replaces the old blocks";
    // The collider covers the whole grid, empty cells included: 4 * 1.40625 = 5.625 wide and 3 *
    // 1.40625 = 4.21875 high.
    EXPECT_EQ(button->GetNode()->GetComponent<Platform::BoxCollider2D>()->size(), glm::vec2(5.625f, 4.21875f));
    const int one[] = {1};
    EXPECT_THROW(button->Setup(ShapeData(1, 1, one), CommonSpriteColorType::BLACK, [] {}), Platform::ArgumentOutOfRangeException)
        << "black has no square";
}

// The count follows where the blocks stand on screen, not the order they were made in: on a panel
// turned upside down the last block made is the top left one.
TEST_F(BlockButtonTest, CountingGoesAlongTheTopRowFirstAsTheBlocksStand) {
    BlockButton* button = Make();
    // The rows are 0 1 1 and 1 1 0, so the blocks are made at top middle, top right, bottom left
    // and bottom middle, in that order.
    const int cells[] = {0, 1, 1, 1, 1, 0};
    button->Setup(ShapeData(3, 2, cells), CommonSpriteColorType::GREEN, [] {});
    // The panel is turned after Setup, so the counting order has to be worked out from where the
    // blocks stand when the effect starts. An order fixed during Setup would give 1, 2, 3, 4.
    button->Panel()->GetNode()->SetLocalEulerAngles({0, 0, 180});
    auto task = button->PlayNumberEffectAsync();
    Frames(240);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    std::vector<std::string> shown;
    for (const auto& block : button->Panel()->Blocks())
        shown.push_back(block.Get()->GetNode()->GetComponentInChildren<CorrectNumberEffect>(true)->Text()->text());
    // Listed in the order of making. After the half turn the fourth block is top middle and counts
    // 1, the third is top right and counts 2, the second is bottom left and counts 3, and the
    // first is bottom middle and counts 4.
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_TRUE(Spoken(4));
}

TEST_F(BlockButtonTest, AShapeButtonTintsItsPiecesAndSizesItselfByItsOwnSpacing) {
    const char* json = R"({"name": "Button", "components": [{"type": "BoxCollider2D"}, {"type": "ButtonEvent"},
        {"type": "NumberBoxCount1ShapeButton", "m_shape": {"node": "Shape", "component": "NumberBoxCount1Shape"},
         "m_button": {"node": "", "component": "ButtonEvent"}, "m_boxCollider2D": {"node": "", "component": "BoxCollider2D"},
         "m_tweenCheckmark": {"node": "Check", "component": "TweenCheckmark"}, "m_checkMarkOffset": 0.5}],
      "children": [
        {"name": "Shape", "components": [{"type": "NumberBoxCount1Shape", "m_shapeSpriteSource": {"node": "Shape/Piece", "component": "NumberBoxCount1ShapeSprite"}}],
         "children": [{"name": "Piece", "active": false, "components": [{"type": "SpriteRenderer"},
            {"type": "NumberBoxCount1ShapeSprite", "m_spriteRenderer": {"node": "Shape/Piece", "component": "SpriteRenderer"}}]}]},
        {"name": "Check", "components": [{"type": "TweenCheckmark"}]}]})";
    auto* button = Platform::Instantiate(*Platform::Template::Parse(json, "shape"))->GetComponent<ShapeButton>();
    const int cells[] = {1, 0, 1, 1};
    // Here the caller passes the spacing. With 2 units per cell, a 2 by 2 grid gives a collider of
    // 4 by 4 and a bottom right cell centred at (1, -1); the offset of 0.5 then puts the checkmark
    // at (1.5, -1.5).
    button->Setup(ShapeData(2, 2, cells), Platform::Color(0, 0, 1, 1), 2.0f, [] {});
    ASSERT_EQ(button->GetShape()->ShapeSprites().size(), 3u);
    for (const auto& piece : button->GetShape()->ShapeSprites())
        EXPECT_EQ(piece.Get()->GetNode()->GetComponent<Platform::SpriteRenderer>()->color(), Platform::Color(0, 0, 1, 1));
    EXPECT_EQ(button->GetNode()->GetComponent<Platform::BoxCollider2D>()->size(), glm::vec2(4.0f, 4.0f));
    const glm::vec3 check = button->Checkmark()->GetNode()->LocalPosition();
    EXPECT_FLOAT_EQ(check.x, 1.5f);
    EXPECT_FLOAT_EQ(check.y, -1.5f);
}

TEST(AnswerButton, TintsWiresAndNamesOnlyWhenItHasAName) {
    // This test has no fixture, so it creates the engine itself, before the button is made, and
    // keeps it until the end of the test.
    Platform::Engine engine;
    const char* json = R"({"name": "Answer", "components": [{"type": "ButtonEvent"}, {"type": "AnswerButtonAnimation"},
        {"type": "NumberSelectObject2AnswerButton", "m_button": {"node": "", "component": "ButtonEvent"},
         "m_answerButtonAnimation": {"node": "", "component": "AnswerButtonAnimation"},
         "m_spriteRenderers": [{"node": "A", "component": "SpriteRenderer"}, {"node": "B", "component": "SpriteRenderer"}]}],
      "children": [{"name": "A", "components": [{"type": "SpriteRenderer"}]}, {"name": "B", "components": [{"type": "SpriteRenderer"}]}]})";
    auto* button = Platform::Instantiate(*Platform::Template::Parse(json, "answer"))->GetComponent<NumberSelectObject2::AnswerButton>();
    int clicks = 0;
    // The template wires no text to the button, so the name has nowhere to go. Setup must pass
    // over it and still apply the colour and the click.
    button->Setup("あか", Platform::Color(1, 0, 0, 1), [&] { ++clicks; });
    // Both renderers in the template's list must take the colour, not just the first.
    for (const char* part : {"A", "B"})
        EXPECT_EQ(button->GetNode()->Find(part)->GetComponent<Platform::SpriteRenderer>()->color(), Platform::Color(1, 0, 0, 1)) << part;
    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace MyProject
