// The three-number screens on their shipped templates, from a given problem through taps and typed
// entries to what the host heard: misses, the right answer, the gathered and counted block, the title.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCarryUp/NumberAdditionThreeCarryUp4/NumberAdditionThreeCarryUp4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore1/NumberAdditionThreeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore2/NumberAdditionThreeCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore3/NumberAdditionThreeCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore5/NumberAdditionThreeCore5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeNew/NumberAdditionThreeNew3/NumberAdditionThreeNew3Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAdditionThree1PatternMaster;
using Core1 = NumberAdditionThreeCore::NumberAdditionThreeCore1::NumberAdditionThreeCore1Controller;
using Core2 = NumberAdditionThreeCore::NumberAdditionThreeCore2::NumberAdditionThreeCore2Controller;
using Core3 = NumberAdditionThreeCore::NumberAdditionThreeCore3::NumberAdditionThreeCore3Controller;
using Core5 = NumberAdditionThreeCore::NumberAdditionThreeCore5::NumberAdditionThreeCore5Controller;
using CarryUp4 = NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4::NumberAdditionThreeCarryUp4Controller;
using New3 = NumberAdditionThreeNew::NumberAdditionThreeNew3::NumberAdditionThreeNew3Controller;

// A core board for one three-number screen, chosen by the last part of its template path, with
// helpers to enter a number on the keypad and to pick a wrong button.
struct ThreeBoard : CoreBoard {
    explicit ThreeBoard(const char* screen) : CoreBoard(TemplatePath{std::string("Work/Common/NumberAdditionThree/") + screen}) {}
    void Type(NumberKeypad* keypad, int number) {
        // Digits are tapped from the left. The number buttons are indexed from 0 for the digit 1,
        // and zero has a button of its own, so 15 taps index 0 and then index 4.
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        Settle();
    }
    // Gives the first shown button whose text is not n, or null when there is none. The order of
    // the buttons does not matter to a test that only needs some wrong answer.
    NumberButton* ButtonNot(int n) {
        for (NumberButton* b : AdditionCoreTest::Shown<NumberButton>(task))
            if (AdditionCoreTest::TextOf(b->NumberText()) != std::to_string(n)) return b;
        return nullptr;
    }
};

TEST(NumberAdditionThreeCore1, AWrongTotalIsAMissAndTheRightOneGathersAndCountsEveryPicture) {
    ThreeBoard board("NumberAdditionThreeCore1");
    // A row holds the first, second and third number and then their total: 6 + 4 + 3 = 13.
    board.Finish(board.Core<Core1>()->SetupAsync(board.SetupData(), Row(6, 4, 3, 13), 19));
    EXPECT_EQ(board.TextOf("FirstNumber"), "6");
    EXPECT_EQ(board.TextOf("ThirdNumber"), "3");
    // A group shows as many pictures as its number, so the second group has four.
    EXPECT_EQ(AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(board.task->Find("SecondGroup")).size(), 4u);
    EXPECT_EQ(board.host.title.voices.back(), "work_header_2/464_work_header_2.ogg");
    ASSERT_EQ(AdditionCoreTest::Shown<NumberButton>(board.task).size(), 3u);

    // The pointer is kept so that both misses come from the very same button. The host must hear
    // false twice, which shows that a wrong button still answers after its first press.
    NumberButton* wrong = board.ButtonNot(13);
    board.Tap(wrong);
    board.Settle();
    board.Tap(wrong);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false})) << "the same wrong button counts again";
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 13));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    // The count runs over the pictures of all three groups together, 6 + 4 + 3, so the numbers
    // shown under the frame must be 1 to 13 without a gap.
    EXPECT_EQ(AdditionCoreTest::CountShown(board.task->Find("GatherFrame")), AdditionCoreTest::OneTo(13)) << "all three groups, counted 1 to 13";
}

TEST(NumberAdditionThreeCore2, AWrongChoiceLeavesTheAnswerPlaceAndTheRightOneWritesTheResult) {
    ThreeBoard board("NumberAdditionThreeCore2");
    board.Finish(board.Core<Core2>()->SetupAsync(board.SetupData(), Row(5, 4, 1, 10), 10));
    EXPECT_EQ(board.TextOf("Formula/Second"), "4");
    EXPECT_EQ(board.TextOf("Formula/Question"), "?");
    ASSERT_NE(AdditionCoreTest::ButtonShowing(board.task, 10), nullptr) << "the right number may reach the bound";
    // The bound passed to the setup is 10 and so is the total. The right button may equal the
    // bound, so the check lets 10 through and refuses 11 and above.
    for (NumberButton* b : AdditionCoreTest::Shown<NumberButton>(board.task)) EXPECT_LT(std::stoi(b->NumberText()->text()), 11);
    // One column: the buttons stand one above the other.
    const auto buttons = AdditionCoreTest::Shown<NumberButton>(board.task);
    for (NumberButton* b : buttons) EXPECT_FLOAT_EQ(b->GetNode()->Position().x, buttons[0]->GetNode()->Position().x);

    board.Tap(board.ButtonNot(10));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // A miss must not give the result away: the question mark stays until the right button is
    // pressed, and only then does 10 take its place.
    EXPECT_EQ(board.TextOf("Formula/Question"), "?");
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 10));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Formula/Question"), "10");
    EXPECT_EQ(AdditionCoreTest::CountShown(board.task->Find("Gathered")), AdditionCoreTest::OneTo(10));
}

// One press on the yes-or-no screen: whether the row with the asked total is the one shown, which
// button is pressed, and what the host must hear. A press is right when it agrees with the
// pictures, so each shown row has one right and one wrong press.
struct YesNoCase {
    bool isShowCorrect;
    bool pressYes;
    std::vector<bool> answers;
};

TEST(NumberAdditionThreeCore3, YesIsRightForTheAskedTotalAndNoForTheOtherAndTheCountEndsOnTheShownTotal) {
    for (const YesNoCase& c : {YesNoCase{true, true, {true}}, YesNoCase{true, false, {false}}, YesNoCase{false, false, {true}},
                               YesNoCase{false, true, {false}}}) {
        SCOPED_TRACE(std::string(c.isShowCorrect ? "asked total shown, " : "other total shown, ") + (c.pressYes ? "yes" : "no"));
        ThreeBoard board("NumberAdditionThreeCore3");
        auto* core = board.Core<Core3>();
        // The asked row is 5 + 4 + 4 = 13 and the other is 5 + 3 + 4 = 12; the flag picks the one
        // on the screen. They differ in the second number, so reading 4 or 3 there tells which row
        // was laid out.
        board.Finish(core->SetupAsync(board.SetupData(), Row(5, 4, 4, 13), Row(5, 3, 4, 12), c.isShowCorrect));
        EXPECT_NE(board.host.title.text.find("13"), std::string::npos) << "the title names the asked total either way";
        EXPECT_EQ(board.TextOf("SecondNumber"), c.isShowCorrect ? "4" : "3");
        // Read before the press, so that stops already made while the screen was set up cannot
        // satisfy the check that follows.
        const int stopsBefore = board.host.title.stops;
        board.Tap(c.pressYes ? core->YesButton() : core->NoButton());
        board.Settle();
        EXPECT_GT(board.host.title.stops, stopsBefore) << "the title stops at the press";
        EXPECT_EQ(board.host.answers, c.answers);
        // The count is checked only after a right answer. With the other row shown and No pressed,
        // it must end on 12, the pictures really there, although the title names 13.
        if (c.answers == std::vector<bool>{true}) {
            EXPECT_EQ(AdditionCoreTest::CountShown(board.task->Find("GatherFrame")), AdditionCoreTest::OneTo(c.isShowCorrect ? 13 : 12));
        }
    }
}

TEST(NumberAdditionThreeCore5, ATwoDigitTotalIsJudgedOnItsSecondDigitAndAWrongOneEmptiesTheEntry) {
    ThreeBoard board("NumberAdditionThreeCore5");
    auto* core = board.Core<Core5>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(8, 3, 4, 15)));
    EXPECT_EQ(board.TextOf("Formula/Third"), "4");
    NumberKeypad* keypad = core->Keypad();
    // Index 0 is the digit 1, which is also the first digit of the right total 15. The entry must
    // still wait for its second digit.
    board.Tap(keypad->NumberButton(0));
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one digit of two is not judged";
    // Index 5 is the digit 6, so the entry becomes 16 and is judged as a miss against 15.
    board.Tap(keypad->NumberButton(5));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // Waits out the keypad's clearing delay, turned into steps at 60 a second. The cast drops any
    // fraction, and the two extra steps make up for it. The entry has to be back at 0 before the
    // next number is typed, or its digits would not start from an empty entry.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    EXPECT_EQ(keypad->CurrentNumber(), 0);
    board.Type(keypad, 15);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

TEST(NumberAdditionThreeCarryUp4, AWrongEntryIsAMissAndTheRightOneCountsTheGatheredPictures) {
    ThreeBoard board("NumberAdditionThreeCarryUp4");
    auto* screen = board.Core<CarryUp4>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(7, 2, 3, 12)));
    EXPECT_EQ(board.TextOf("FirstNumber"), "7");
    // 13 shares its first digit with the right total 12, so the miss is decided by the second
    // digit.
    board.Type(screen->Keypad(), 13);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // The same wait as on the formula keypad: the wrong 13 must be gone before 12 is typed.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    EXPECT_EQ(screen->Keypad()->CurrentNumber(), 0);
    board.Type(screen->Keypad(), 12);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdditionCoreTest::CountShown(board.task->Find("GatherFrame")), AdditionCoreTest::OneTo(12));
}

TEST(NumberAdditionThreeNew3, TheGroupsShareTheLargestGroupsGridAndTheWrittenSumGathersAndCountsThem) {
    // This screen takes a handwritten answer, so it runs on the handwriting board, where nodes are
    // looked up from the root and the answer is given with Write instead of taps.
    AdditionCoreTest::HandwritingBoard board;
    auto* screen = board.Make<New3>("Work/Common/NumberAdditionThree/NumberAdditionThreeNew3");
    auto setup = screen->SetupAsync(board.Setup(), Row(1, 4, 2, 7));
    board.Await(setup);
    // Collects the local x of each picture shown in a group, in the order the search returns them.
    // Comparing whole lists checks the number of pictures and their columns at once.
    auto xs = [&](const char* group) {
        std::vector<float> out;
        for (auto* p : AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(board.root->Find(group))) out.push_back(p->GetNode()->LocalPosition().x);
        return out;
    };
    // Two columns of 2.4: the group of four fills the grid, the two take its first row, the one stands at x 0.
    EXPECT_EQ(xs("Board/SecondPictures"), (std::vector<float>{-1.2f, 1.2f, -1.2f, 1.2f}));
    EXPECT_EQ(xs("Board/ThirdPictures"), (std::vector<float>{-1.2f, 1.2f}));
    EXPECT_EQ(xs("Board/FirstPictures"), (std::vector<float>{0.0f}));
    // Over the grid's two rows.
    EXPECT_FLOAT_EQ(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * 2 * 0.5f);
    EXPECT_EQ(board.Model(), "7");

    board.Write(7);
    // The checks below need the gathering and counting to be over, so the engine runs until taps
    // are let through again. The limit keeps a blocker that never lifts from holding the test
    // forever.
    board.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(AdditionCoreTest::TextOf(board.root->Find("Board/FormulaBase/Formula/Question")->GetComponent<Platform::TextBase>()), "7");
    // The groups of 1, 4 and 2 are counted as one block, from 1 to 7.
    EXPECT_EQ(AdditionCoreTest::CountShown(board.root->Find("Board/CorrectPictures")), AdditionCoreTest::OneTo(7));
}

}  // namespace
}  // namespace MyProject
