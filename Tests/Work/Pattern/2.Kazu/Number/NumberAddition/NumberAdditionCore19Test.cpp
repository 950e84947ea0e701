/*
 * Runs the layout that shows a total, one known part and a set of choices for the other part, and
 * checks what taps do to it. A test builds a board, awaits SetupAsync with a sum and its choices,
 * then reads the buttons, texts and picture nodes back from the scene. Taps go through the board,
 * which must settle before answers or positions are read. The last test reaches the same layout
 * through the one-digit adapter and through pattern rows, comparing only the choices shown.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit19/NumberAddition1Digit19Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore19/NumberAdditionCore19Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core19 = NumberAdditionCore::NumberAdditionCore19::NumberAdditionCore19Controller;

// Matches on the label, not the index, so tests do not depend on which button holds which choice.
// The result is null when no active button shows n, and the tests here pass it straight to Tap, so
// ask only for a number among the choices.
NumberButton* ButtonShowing(Core19* core, int n) {
    for (NumberButton* b : core->NumberButtons())
        if (b->GetNode()->ActiveSelf() && b->NumberText()->text() == std::to_string(n)) return b;
    return nullptr;
}

// Sorted, so comparisons check which numbers are offered and not their order. Hidden buttons are
// skipped before std::stoi, which throws on text that is not a number.
std::vector<int> ShownChoices(Core19* core) {
    std::vector<int> out;
    for (NumberButton* b : core->NumberButtons())
        if (b->GetNode()->ActiveSelf()) out.push_back(std::stoi(b->NumberText()->text()));
    std::sort(out.begin(), out.end());
    return out;
}

TEST(NumberAdditionCore19, AWrongPartIsAMissAndTheRightOneMovesThePartsApartUnderTheMessage) {
    CoreBoard board("19");
    auto* core = board.Core<Core19>();
    // For 3 + 4 the screen gives the total 7 and the left part 3, so of the choices 5, 3 and 4
    // only 4 is right.
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 4), {5, 3, 4}, NumberEffectSpeedType::DEFAULT));
    const WorkTitle title = board.kindRow->Title({{"total", "7", "number_basic/007_number_basic.ogg"}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
    EXPECT_EQ(board.TextOf("Total"), "7");
    EXPECT_EQ(board.TextOf("Message/Left"), "3");
    const auto& pictures = core->SpriteButtons();
    // Stops the test here if the count is off, because the lines below index up to pictures[6].
    ASSERT_EQ(pictures.size(), 7u);
    EXPECT_NEAR(pictures[6]->GetNode()->Position().y, pictures[0]->GetNode()->Position().y, 1e-4f) << "seven stand in one row of ten";
    EXPECT_NEAR(board.task->Find("Total")->Position().x, pictures[0]->GetNode()->Position().x - 1.8f, 1e-3f) << "the total stands left of the first";
    // Read before any tap, since the right answer moves the message and the old height is needed
    // for comparison.
    const float messageY = board.task->Find("Message")->LocalPosition().y;

    board.Tap(ButtonShowing(core, 5));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Message/Right"), "？") << "a wrong part changes nothing";
    EXPECT_EQ(pictures[3]->GetNode()->Parent(), board.task->Find("TotalPictures"));

    board.Tap(ButtonShowing(core, 4));
    board.Settle();
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Message/Right"), "4");
    // Pictures are split by index: 0 to 2 go to the left part of 3, and 3 to 6 to the right part
    // of 4, so these two lines check both sides of the cut.
    EXPECT_EQ(pictures[2]->GetNode()->Parent(), board.task->Find("LeftPictures"));
    EXPECT_EQ(pictures[3]->GetNode()->Parent(), board.task->Find("RightPictures"));
    // Each part on its own centred grid of five columns: three across about the left parent, four about the right.
    EXPECT_NEAR(pictures[1]->GetNode()->LocalPosition().x, 0.0f, 1e-3f);
    // Four columns centred on 0 stand at -1.5, -0.5, 0.5 and 1.5 steps of 0.95, so the first is at
    // -1.425.
    EXPECT_NEAR(pictures[3]->GetNode()->LocalPosition().x, -1.5f * 0.95f, 1e-3f);
    EXPECT_NE(board.task->Find("Message")->LocalPosition().y, messageY);
    EXPECT_NEAR(board.task->Find("Message")->LocalPosition().y, -3.3f, 1e-3f);
}

TEST(NumberAdditionCore19, ButtonsBeyondTheChoicesAreHiddenAndTooManyChoicesAreRefused) {
    CoreBoard board("19");
    auto* core = board.Core<Core19>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(1, 1), {1, 2}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(ShownChoices(core), (std::vector<int>{1, 2}));
    EXPECT_FALSE(core->NumberButtons()[2]->GetNode()->ActiveSelf());

    CoreBoard other("19");
    // The task is run by hand and not through Finish because it is meant to fail: it must complete
    // first, and GetResult then rethrows the exception. Three choices are accepted elsewhere in
    // this file, four are not.
    auto setup = other.Core<Core19>()->SetupAsync(other.SetupData(), Row(2, 2), {1, 2, 3, 4}, NumberEffectSpeedType::DEFAULT);
    ASSERT_TRUE(other.engine.RunUntil([&] { return setup.IsCompleted(); }, 600));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentException);
}

// The one-digit adapter and the rows hand their split choices to this layout: within ten a right part
// of 0 has its own set, up to twenty the totals 2 and 3 have theirs.
TEST(NumberAdditionCore19, TheAdapterAndTheRowsOfferTheSplitChoices) {
    struct Case { bool withinTen; int left, right; std::vector<int> expected; };
    for (const Case& c : {Case{true, 4, 0, {0, 1, 2}}, Case{true, 1, 2, {1, 2, 3}}}) {
        CoreBoard board("19");
        // The adapter is given no choices, only the sum; the numbers it picks are read from the
        // buttons of the core on the same board.
        board.Finish(board.task->GetComponent<NumberAddition1Digit::NumberAddition1Digit19::NumberAddition1Digit19Controller>()->SetupAsync(
            board.SetupData(), Row(c.left, c.right)));
        EXPECT_EQ(ShownChoices(board.Core<Core19>()), c.expected) << c.left << " + " << c.right << " by the adapter";
    }
    struct RowCase { const char* patternId; int left, right; std::vector<int> expected; };
    // The totals here are 4, 2 and 3. The right part, 0, 1 and 1 in turn, is in its expected set
    // each time.
    for (const RowCase& c : {RowCase{"number_addition_zero_19_1", 4, 0, {0, 1, 2}}, RowCase{"number_addition_up_to_twenty_19_1", 1, 1, {1, 2, 3}},
                             RowCase{"number_addition_carry_up_19_1", 2, 1, {1, 2, 3}}})
        EXPECT_EQ(AdditionCoreTest::RowChoices<Core19>(c.patternId, c.left, c.right), c.expected) << c.patternId << ": " << c.left << " + " << c.right;
}

}  // namespace
}  // namespace MyProject
