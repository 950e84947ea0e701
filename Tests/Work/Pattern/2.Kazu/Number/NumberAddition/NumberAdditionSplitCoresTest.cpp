/*
 * Plays two screens that split a total into a left and a right part, one answered with a stepped
 * counter and one with number buttons, and checks the numbers offered for such splits. Each screen
 * test passes the set-up of a Row to Finish, taps nodes found by path and settles the board before
 * it reads the outcome. Judgements collect in board.host.answers in order, true for a right answer
 * and false for a miss, so an empty list means that nothing has been judged yet. The choice test
 * needs no board.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore17/NumberAdditionCore17Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore20/NumberAdditionCore20Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core17 = NumberAdditionCore::NumberAdditionCore17::NumberAdditionCore17Controller;
using Core20 = NumberAdditionCore::NumberAdditionCore20::NumberAdditionCore20Controller;

TEST(NumberAdditionCore17, TheCounterStepsUpToTheRightPartWithoutMissesAndThePartsMoveApart) {
    CoreBoard board("17");
    auto* core = board.Core<Core17>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(4, 3), NumberEffectSpeedType::DEFAULT));
    const WorkTitle title = board.kindRow->Title({{"total", "7", "number_basic/007_number_basic.ogg"}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
    const auto& pictures = core->SpriteButtons();
    ASSERT_EQ(pictures.size(), 7u);
    EXPECT_EQ(pictures[3]->GetNode()->Parent(), board.task->Find("LeftPart")) << "the first four are the left part";
    EXPECT_EQ(pictures[4]->GetNode()->Parent(), board.task->Find("RightPart"));
    // Kept as a copy from before the answer, since the parts move apart once it is given.
    const glm::vec3 before = pictures[4]->GetNode()->Position();

    Platform::Node* plus = board.task->Find("Controls/PlusButton");
    // Minus comes first, while the count is 0. If it went down to -1, the three plus presses below
    // would end at 2 and no answer would come.
    board.Tap(board.task->Find("Controls/MinusButton"));
    board.Settle();
    EXPECT_EQ(core->CurrentNumber(), 0) << "minus at 0 keeps 0";
    for (int i = 0; i < 2; ++i) {
        board.Tap(plus);
        board.Settle();
    }
    EXPECT_TRUE(board.host.answers.empty()) << "1 and 2 are steps, not misses";
    // This press takes the count from 2 to 3, the right part of 4 and 3, and is judged without a
    // further tap.
    board.Tap(plus);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(board.TextOf("Pictures/Formula/Texts/Question"), "3");
    // Picture k of each part takes place k of the total's grid under its own parent: the first of each
    // part stand where the total's first stood, the two parents apart.
    EXPECT_EQ(pictures[4]->GetNode()->LocalPosition(), pictures[0]->GetNode()->LocalPosition());
    EXPECT_NE(pictures[4]->GetNode()->Position().x, before.x) << "the right part moved";
    EXPECT_NEAR(pictures[4]->GetNode()->Position().x - pictures[0]->GetNode()->Position().x,
                board.task->Find("RightPart")->Position().x - board.task->Find("LeftPart")->Position().x, 1e-3f);
}

// The split works that are templates of their own hand the core no row: it still asks its question,
// with the total emphasised and read first.
TEST(NumberAdditionCore17, WithoutARowTheQuestionStillNamesTheTotal) {
    CoreBoard board("17");
    board.kindRow.reset();
    board.Finish(board.Core<Core17>()->SetupAsync(board.SetupData(), Row(4, 3), NumberEffectSpeedType::DEFAULT));
    EXPECT_NE(board.host.title.text.find("<style=em>7</style>"), std::string::npos) << board.host.title.text;
    ASSERT_EQ(board.host.title.voices.size(), 2u);
    EXPECT_EQ(board.host.title.voices[0], "number_basic/007_number_basic.ogg");
}

TEST(NumberAdditionCore17, ANoughtRightPartIsReachedByTheFirstPress) {
    CoreBoard board("17");
    board.Finish(board.Core<Core17>()->SetupAsync(board.SetupData(), Row(5, 0), NumberEffectSpeedType::FAST));
    // With 5 and 0 the counter stands on the answer from the start, and it takes a press to have
    // it judged. Minus leaves it at 0, which equals the right part; in the 4 and 3 task the same
    // press reports nothing.
    board.Tap(board.task->Find("Controls/MinusButton"));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

TEST(NumberAdditionCore20, AWrongPartIsAMissAndTheRightOneSplitsThePictures) {
    CoreBoard board("20");
    auto* core = board.Core<Core20>();
    // The total is 6 with 4 as its right part, so 3 and 5 are the wrong choices.
    board.Finish(core->SetupAsync(board.SetupData(), Row(2, 4), {3, 4, 5}, NumberEffectSpeedType::DEFAULT));
    auto button = [&](int n) {
        for (NumberButton* b : core->NumberButtons())
            if (b->NumberText()->text() == std::to_string(n)) return b;
        // The lambda's return type is deduced, so both returns must agree: a bare nullptr would
        // not compile beside the NumberButton* above.
        return static_cast<NumberButton*>(nullptr);
    };
    board.Tap(button(5));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Formula/Question"), "？");
    board.Tap(button(4));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    const auto& pictures = core->SpriteButtons();
    // Pictures 1 and 2 are the two sides of the cut: the last of the left two and the first of the
    // right four.
    EXPECT_EQ(pictures[1]->GetNode()->Parent(), board.task->Find("LeftPictures"));
    EXPECT_EQ(pictures[2]->GetNode()->Parent(), board.task->Find("RightPictures"));
    EXPECT_NEAR(pictures[0]->GetNode()->LocalPosition().x, -0.5f, 1e-3f) << "the left part's own centred grid of two";
}

TEST(NumberAdditionChoiceNumbers, TheSplitChoicesHoldTheRightPartBelowTheTotal) {
    // The expected set limits the choices and does not list them: a number offered must be in it,
    // but not all of its numbers need be offered. For 12 of 15 it allows 10 to 14, so offering the
    // total 15 would fail.
    struct Case { int right, total; bool withinTen; std::set<int> expected; };
    for (const Case& c : {Case{0, 4, true, {0, 1, 2}}, Case{2, 5, true, {1, 2, 3}}, Case{3, 3, true, {1, 2, 3}}, Case{2, 3, false, {1, 2, 3}},
                          Case{1, 1, false, {1}}, Case{12, 15, false, {10, 11, 12, 13, 14}}}) {
        for (int i = 0; i < 10; ++i) {
            const std::vector<int> choices = c.withinTen ? NumberAdditionChoiceNumbers::SplitPartWithinTen(c.right, c.total)
                                                         : NumberAdditionChoiceNumbers::SplitPartUpToTwenty(c.right, c.total);
            EXPECT_NE(std::find(choices.begin(), choices.end(), c.right), choices.end()) << c.right << " of " << c.total;
            for (int n : choices) EXPECT_TRUE(c.expected.count(n)) << n << " for " << c.right << " of " << c.total;
        }
    }
}

}  // namespace
}  // namespace MyProject
