// The built screens 32, 42, 43 and 44 counting in round tens, as the round-ten works play them: one
// picture or one mark of the line stands for ten, and a round-ten row that counts otherwise is refused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core32 = NumberAdditionCore::NumberAdditionCore32::NumberAdditionCore32Controller;
using Core44 = NumberAdditionCore::NumberAdditionCore44::NumberAdditionCore44Controller;
using Screen42 = NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;
using Screen43 = NumberAddition2Digit::NumberAddition2Digit43::NumberAddition2Digit43Controller;

const char* const kRoundLine = "Work/Common/NumberAddition/NumberAdditionRoundNumber44";

// Takes the bare template name and adds the folder the addition screens share. Typing settles the
// screen after the last digit, so the answer can be checked straight after Type returns.
struct Board : CoreBoard {
    explicit Board(const std::string& templateName) : CoreBoard(TemplatePath{"Work/Common/NumberAddition/" + templateName}) {}
    void Type(NumberKeypad* keypad, int number) {
        // 70 is tapped as index 6 for the 7 and then the separate zero button, since '0' - '1'
        // would be -1.
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        Settle();
    }
    // Turns the keypad's clear wait into frames at 60 a second. The cast drops any part of a
    // frame, and the two extra frames carry the board past the end of the wait.
    void AfterClear() { engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2); }
};

// The number a picture says when it is counted, read from the text on its number effect.
std::string Shown(SpriteButtonWithNumberSimple* picture) { return picture->NumberEffect()->GetNode()->GetComponent<Platform::TextBase>()->text(); }

// Rows over the shipped kinds the addition rows share (the kinds alone: the shipped rows use kinds of
// other files), parsed as the shipped ones are.
WorkRows ParseOverShippedKinds(const std::string& rowsJson) {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Work/Rows/kinds.json");
    std::string text;
    // The parser does not accept comments, so lines that begin with two slashes are dropped first.
    // Only the very start of a line is tested: an indented comment, or one after data, would stay
    // in the text and break the parse.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("//", 0) != 0) text += line + "\n";
    // The shipped kinds are kept and the row list is emptied, so the only rows that get parsed are
    // the ones the test passes in.
    const nlohmann::json kinds = {{"kinds", nlohmann::json::parse(text).at("kinds")}, {"rows", nlohmann::json::array()}};
    return WorkRows::Parse({{"kinds.json", kinds.dump()}, {"fixture_rows.json", rowsJson}}, [](const std::string&) { return true; });
}

// Builds one row for each case and asks for its step. With the picker round_number, 10 is accepted
// while 1, 5 and 9 are refused; the last case shows that the same Core44 kind may count in ones
// under another picker.
TEST(NumberAdditionRoundTen, ARoundTenRowCountsInTensOnEveryKindItMayUse) {
    struct Case {
        const char* kind;
        const char* picker;
        int step;
        bool refused;
    };
    const std::vector<Case> cases{
        {"NumberAdditionCore32", "round_number", 10, false}, {"NumberAdditionCore32", "round_number", 1, true},
        {"NumberAddition2Digit42", "round_number", 5, true}, {"NumberAddition2Digit43", "round_number", 1, true},
        {"NumberAdditionCore44", "round_number", 9, true},   {"NumberAdditionCore44", "pattern_total", 1, false},
    };
    std::string rows = R"({"kinds": [], "rows": [)";
    // The index makes each id unique (case_0, case_1 and so on), which is how the second loop
    // finds its row again. Only the NumberAdditionCore32 rows carry choices_below.
    for (size_t i = 0; i < cases.size(); ++i)
        rows += std::string(i ? "," : "") + R"({"id": "case_)" + std::to_string(i) + R"(", "name": "Case", "kind": ")" + cases[i].kind +
                R"(", "params": {"picker": ")" + cases[i].picker + R"(", "step": )" + std::to_string(cases[i].step) +
                (std::string(cases[i].kind) == "NumberAdditionCore32" ? R"(, "choices_below": 10)" : "") + R"(}, "tables": {"tasks": "Master/tasks", "problems": "Master/problems"}})";
    const WorkRows parsed = ParseOverShippedKinds(rows + "]}");
    for (size_t i = 0; i < cases.size(); ++i) {
        const WorkRow& row = *parsed.Find("case_" + std::to_string(i));
        if (cases[i].refused) {
            EXPECT_THROW(NumberAdditionStep::Of(row), Platform::InvalidOperationException) << cases[i].kind << " step " << cases[i].step;
        } else {
            EXPECT_EQ(NumberAdditionStep::Of(row), cases[i].step) << cases[i].kind;
        }
    }
}

// A number must sit exactly on a mark. 110 is one step past the end and 0 one step before the
// start, while 45 is inside the range but falls between the marks for 40 and 50.
TEST(NumberAdditionRoundTen, ALineRefusesANumberNoMarkStandsFor) {
    const TestSupport::ShippedWorkRow work("number_addition_round_number_44_1");
    const WorkMixPatternSetupData data = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("round_ten_test"), MissionNumber(1), 7, 1, false, false));
    struct Case {
        int number;
        bool refused;
    };
    // The line of ten marks from 10 in tens: 10 to 100.
    for (const Case& c : {Case{10, false}, Case{100, false}, Case{110, true}, Case{0, true}, Case{45, true}}) {
        if (c.refused) {
            try {
                NumberAdditionStep::CheckOnLine(data, "the total", c.number, 10, 10, 10);
                // Reached only when the check did not throw. It records the failure without
                // leaving the loop, so the other numbers are still tried.
                ADD_FAILURE() << c.number << " was taken";
            } catch (const Platform::InvalidOperationException& e) {
                // The message has to name both the row and the task, here task 7 from the setup
                // data above, so that a bad problem can be found from the error alone.
                EXPECT_NE(std::string(e.what()).find("number_addition_round_number_44_1 task 7"), std::string::npos) << e.what();
            }
        } else {
            EXPECT_NO_THROW(NumberAdditionStep::CheckOnLine(data, "the total", c.number, 10, 10, 10)) << c.number;
        }
    }
}

// 43 + 5 has 3 + 5 = 8 ones and is accepted; 45 + 5 makes ten ones, a whole bundle, and is
// refused, as is 47 + 8 with fifteen. Without ones, 35 and 4 are refused because each leaves a
// remainder after division by ten.
TEST(NumberAdditionRoundTen, TheGroupsRefuseWhatTheirPicturesCannotShow) {
    const TestSupport::ShippedWorkRow work("number_addition_up_to_hundred_42_1");
    const WorkMixPatternSetupData data = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("round_ten_test"), MissionNumber(1), 3, 1, false, false));
    struct Case {
        int left, right;
        bool withOnes, refused;
    };
    // With single ones the ones must stay within a bundle; with bundles alone both numbers are whole tens.
    for (const Case& c : {Case{43, 5, true, false}, Case{45, 5, true, true}, Case{47, 8, true, true}, Case{30, 40, false, false},
                          Case{35, 40, false, true}, Case{30, 4, false, true}}) {
        if (c.refused) {
            EXPECT_THROW(NumberAdditionStep::CheckDrawable(data, c.left, c.right, 10, c.withOnes), Platform::InvalidOperationException)
                << c.left << " + " << c.right;
        } else {
            EXPECT_NO_THROW(NumberAdditionStep::CheckDrawable(data, c.left, c.right, 10, c.withOnes)) << c.left << " + " << c.right;
        }
    }
}

// Plays 80 + 20 with a wrong drop on 90 and then the right one on 100, the last mark, so the far
// end of the line is tested as a place to drop.
TEST(NumberAdditionRoundTen, TheArrowLineOfTensReaches100) {
    Board board("NumberAdditionRoundNumber44");
    auto* core = board.Core<Core44>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(80, 20), 10, false, 10, 0.375f));
    Platform::Node* marks = board.task->Find("NumberLine/Numbers");
    ASSERT_EQ(marks->ChildCount(), 10);
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number0"), "10");
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number9"), "100");
    Platform::Node* arrow = board.task->Find("NumberLine/Arrow");
    // Marks are addressed by index, not by label: the label is 10 + 10 x index, so 80 is index 7,
    // 90 is 8 and 100 is 9.
    auto markX = [&](int index) { return board.At(board.task->Find(("NumberLine/Numbers/Number" + std::to_string(index)).c_str())).x; };
    EXPECT_NEAR(board.At(arrow).x, markX(7), 1e-3f) << "the arrow starts under 80";

    board.Drag(arrow, {markX(8), board.At(arrow).y});
    board.Settle(90);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "90 is wrong";
    // Let go half a unit beyond the last mark, which must still count as 100.
    board.Drag(arrow, {markX(9) + 0.5f, board.At(arrow).y});
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true})) << "the last snap place is 100";
    // Arrow8 is the hop from the mark at index 8 to the one at 9, from 90 to 100. The hops carry a
    // running count from 80, so it says 20 and not 10.
    EXPECT_EQ(board.task->Find("NumberLine/Arrows/Arrow8")->GetComponent<NumberArrow>()->NumberText()->text(), "20")
        << "the hops from 80 say 10 and 20";
}

// This line starts at 0, so a label's index is its number divided by ten, and it takes eleven
// labels to reach 100. A wrong 60 comes before the right 70 to show that the keypad can be used
// again after a miss.
TEST(NumberAdditionRoundTen, TheKeypadLineFromZeroCountsInTens) {
    Board board("NumberAddition2Digit43");
    auto* screen = board.Core<Screen43>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(30, 40), 0, 10));
    const std::vector<Platform::TextBase*> labels = screen->NumberLine()->NumberTexts();
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[0]->text(), "0");
    EXPECT_EQ(labels[10]->text(), "100");
    board.Type(screen->Keypad(), 60);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // The clear wait has to pass before the second number is typed, so that 70 is entered on a
    // keypad that has dropped the 60.
    board.AfterClear();
    board.Type(screen->Keypad(), 70);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    int shown = 0;
    // The line holds hops that are not part of this answer too, so the hops are counted by their
    // opacity and not by how many nodes exist.
    for (const NumberArrow* hop : board.task->Find("NumberLine/Arrows")->GetComponentsInChildren<NumberArrow>())
        if (hop->ArrowSpriteRenderer()->color().a > 0.5f) ++shown;
    EXPECT_EQ(shown, 4) << "four hops of ten from 30";
    // Arrow3 leaves 30 and Arrow6 arrives at 70; their labels count on from the first number, from
    // 10 up to 40.
    EXPECT_EQ(board.task->Find("NumberLine/Arrows/Arrow3")->GetComponent<NumberArrow>()->NumberText()->text(), "10");
    EXPECT_EQ(board.task->Find("NumberLine/Arrows/Arrow6")->GetComponent<NumberArrow>()->NumberText()->text(), "40");
}

// 30 + 40 gives three bundles and four. The count runs on from the left group into the right one,
// so the last picture on the right is number 3 + 4 = 7 and says 70.
TEST(NumberAdditionRoundTen, TheTwoGroupsOfTensGatherAndCountInTens) {
    Board board("NumberAddition2Digit42");
    auto* screen = board.Core<Screen42>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(30, 40), 10));
    const auto& left = screen->LeftSpriteButtons();
    const auto& right = screen->RightSpriteButtons();
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 4u);
    board.Type(screen->Keypad(), 70);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(Shown(left[0]), "10");
    EXPECT_EQ(Shown(right[3]), "70") << "the seventh bundle says seventy";
}

// The question is how many more 70 is than 40. Of the seven bundles in the total, indexes 0 to 3
// match the left number and 4 to 6 are the extra ones, which are counted from 10 again.
TEST(NumberAdditionRoundTen, HowManyMoreTensCountsTheExtraBundlesInTens) {
    CoreBoard board("32");
    auto* core = board.Core<Core32>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(40, 30), {10, 30, 50}, NumberEffectSpeedType::DEFAULT, 10));
    ASSERT_EQ(core->TotalSpriteButtons().size(), 7u);
    ASSERT_EQ(core->LeftSpriteButtons().size(), 4u);
    NumberButton* right = nullptr;
    NumberButton* wrong = nullptr;
    // Each button is stored in one of the two pointers by its text. Two of the three choices are
    // wrong, so the later one overwrites the earlier; either will do for the miss.
    for (NumberButton* b : core->NumberButtons()) (b->NumberText()->text() == "30" ? right : wrong) = b;
    ASSERT_TRUE(right && wrong);
    board.Tap(wrong);
    board.Settle();
    board.Tap(right);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(core->TotalSpriteButtons()[4]), "10");
    EXPECT_EQ(Shown(core->TotalSpriteButtons()[6]), "30") << "the three extra bundles count 10, 20, 30";
}

// The choices are drawn at random, so each problem is drawn twenty times. The others allowed are
// the tens from 10 to 90 within 20 of the answer: for 10 that leaves only 20 and 30, and for 80 it
// leaves 60, 70 and 90.
TEST(NumberAdditionRoundTen, HowManyMoreChoicesAreTensNearTheAnswer) {
    struct Case {
        int left, right;
        std::set<int> others;
    };
    for (const Case& c : {Case{60, 10, {20, 30}}, Case{20, 80, {60, 70, 90}}, Case{40, 30, {10, 20, 40, 50}}}) {
        for (int i = 0; i < 20; ++i) {
            std::vector<int> choices = AdditionCoreTest::RowChoices<Core32>("number_addition_round_number_32_1", c.left, c.right);
            ASSERT_EQ(choices.size(), 3u);
            const auto at = std::find(choices.begin(), choices.end(), c.right);
            ASSERT_NE(at, choices.end()) << "the answer is offered";
            // Removes a single copy of the answer. A second copy would stay in the list and fail
            // the check below, since no set of others contains the answer.
            choices.erase(at);
            for (int other : choices) EXPECT_TRUE(c.others.count(other)) << c.right << " offered " << other;
        }
    }
}

}  // namespace
}  // namespace MyProject
