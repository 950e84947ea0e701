/*
 * Checks the layout in which the player completes a sum by choosing a button with the missing
 * number of pictures. The first test sets up 4 + 3, taps the wrong button and then the right one
 * on the same board, and follows the left group from four pictures to seven, down to their grid
 * places and count labels. The order matters, as the miss has to leave the left group unchanged
 * for the second half. The second test compares the choice lists that a shipped row yields.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore8/NumberAdditionCore8Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberSpriteButton;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Core8 = MyProject::NumberAdditionCore::NumberAdditionCore8::NumberAdditionCore8Controller;

// Finds a button by how many pictures it holds, so the test need not know where it stands. The
// first match wins, so the counts must differ between buttons, as 2 and 3 do here; null comes back
// if none fits.
NumberSpriteButton* ButtonOf(Platform::Node* root, size_t pictures) {
    for (NumberSpriteButton* b : Shown<NumberSpriteButton>(root))
        if (b->SpriteButtons().size() == pictures) return b;
    return nullptr;
}

// Each choice is a button of that many pictures; the right one's pictures join the left group on the
// grid of the total and are counted with it; a wrong one counts a miss and moves nothing.
TEST(NumberAdditionCore8, TheRightButtonsPicturesJoinTheLeftGroup) {
    for (const bool isSmall : {false, true}) {
        Board board;
        Core8* core = board.Make<Core8>("Work/Common/NumberAddition/NumberAdditionCore8");
        const WorkNumberAddition1PatternMaster row(4, 3);
        auto setup = core->SetupAsync(board.Setup(), row, {2, 3}, MyProject::NumberEffectSpeedType::DEFAULT, isSmall);
        board.Await(setup);
        Platform::Node* left = board.root->Find("LeftGroup");
        EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(left).size(), 4u);
        const auto buttons = Shown<NumberSpriteButton>(board.root);
        ASSERT_EQ(buttons.size(), 2u);
        const float scale = buttons[0]->GetNode()->LocalScale().x;
        EXPECT_FLOAT_EQ(scale, isSmall ? 0.8f : 1.0f) << "the small source when asked for";
        EXPECT_GT(buttons[0]->GetNode()->LocalPosition().y, buttons[1]->GetNode()->LocalPosition().y) << "one column, the first on top";
        // The expected text is the row's own title filled in with left 4 and total 7, not a copied
        // string, so rewording the row does not break this check.
        EXPECT_EQ(board.host.title.text, board.kindRow->Title({{"left", "4", ""}, {"total", "7", ""}}).text) << "the row's title of 4 and 7";

        board.Tap(ButtonOf(board.root, 2)->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(left).size(), 4u);

        board.Tap(ButtonOf(board.root, 3)->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(left);
        // Fatal on another size, because the loop below uses the same index into the seven target
        // places.
        ASSERT_EQ(gathered.size(), 7u);
        // The places are worked out for the total, 4 + 3 = 7, so the four pictures that were there
        // from the start are checked against the larger grid as well.
        const auto targets = MyProject::LayoutPositionCalculator::GetPositions(7, 5, glm::vec2(2.4f));
        for (size_t k = 0; k < gathered.size(); ++k) {
            EXPECT_NEAR(gathered[k]->GetNode()->LocalPosition().x, targets[k].x, 1e-3) << k;
            EXPECT_NEAR(gathered[k]->GetNode()->LocalPosition().y, targets[k].y, 1e-3) << k;
            // The list order is the counting order: entry 0 shows 1 and entry 6 shows 7.
            EXPECT_EQ(TextOf(gathered[k]->NumberEffect()->GetNode()->GetComponent<Platform::TextBase>()), std::to_string(k + 1)) << k;
        }
    }
}

// The rows of layout 8 offer the right number and one below the total; the fixed sets of totals 1 and 2
// give way when they lack the right number.
TEST(NumberAdditionCore8, TheRowsChoicesAreTheRightNumberAndOneBelowTheTotal) {
    struct Case { int left, right; std::vector<int> only; };
    // 1 + 1 and 2 + 0 share the total 2 but expect different pairs: 1 and 2 serve the first, while
    // the second needs 0 and gets 0 and 1.
    for (const Case& c : {Case{0, 1, {0, 1}}, Case{1, 1, {1, 2}}, Case{0, 3, {2, 3}}, Case{2, 0, {0, 1}}})
        EXPECT_EQ(AdditionCoreTest::RowChoices<Core8>("number_addition_lack_3_1", c.left, c.right), c.only) << c.left << "+" << c.right;
}

}  // namespace
