// The within-one-hundred tens-and-ones screens on their shipped templates, from a given problem through
// taps and typed entries to what the host heard: the minuend's pictures, the choices, the ones taken
// away and the count by tens and then by ones.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred11/NumberSubtractUpToHundred11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred6/NumberSubtractUpToHundred6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred7/NumberSubtractUpToHundred7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred9/NumberSubtractUpToHundred9Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberSubtract1PatternMaster;
using Up6 = NumberSubtractUpToHundred::NumberSubtractUpToHundred6::NumberSubtractUpToHundred6Controller;
using Up7 = NumberSubtractUpToHundred::NumberSubtractUpToHundred7::NumberSubtractUpToHundred7Controller;
using Up9 = NumberSubtractUpToHundred::NumberSubtractUpToHundred9::NumberSubtractUpToHundred9Controller;
using Up11 = NumberSubtractUpToHundred::NumberSubtractUpToHundred11::NumberSubtractUpToHundred11Controller;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// A board for one screen of this group, built from the screen's template name, with helpers that
// read its pictures and choices and type on its keypad.
struct HundredBoard : CoreBoard {
    explicit HundredBoard(const char* screen) : CoreBoard(TemplatePath{std::string("Work/Common/NumberSubtract/") + screen}) {}
    // The order of the returned pictures matters to the callers: they treat the front of the list
    // as the ones that stay and the back as the ones taken away or counted extra.
    Pictures Under(const char* path) const { return AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(task->Find(path)); }
    // Collecting into a set merges equal numbers, so a size of 3 in a test also shows that the
    // choices differ from each other. A button whose text does not start with a number makes
    // std::stoi throw.
    std::set<int> Choices() const {
        std::set<int> out;
        for (NumberButton* b : AdditionCoreTest::Shown<NumberButton>(task)) out.insert(std::stoi(AdditionCoreTest::TextOf(b->NumberText())));
        return out;
    }
    // Picks the first shown button with another number than n, for a deliberate wrong tap. The
    // result is null when no such button is shown.
    NumberButton* ButtonNot(int n) {
        for (NumberButton* b : AdditionCoreTest::Shown<NumberButton>(task))
            if (AdditionCoreTest::TextOf(b->NumberText()) != std::to_string(n)) return b;
        return nullptr;
    }
    void Type(NumberKeypad* keypad, int number) {
        // Digits are tapped from the highest place down. Zero has a button of its own and the
        // others are indexed from 0, so 73 taps index 6 and then index 2.
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        // The board settles once after the last digit, not between digits.
        Settle();
    }
};

// Gives 1 for a picture shrunk away and 0 for one still standing. The limit of 0.05 on the x scale
// accepts a small remainder instead of demanding exactly zero.
std::vector<int> Shrunk(const Pictures& pictures) {
    std::vector<int> out;
    for (SpriteButtonWithNumberSimple* p : pictures) out.push_back(p->GetNode()->LocalScale().x < 0.05f ? 1 : 0);
    return out;
}

// The numbers a count shows after leaving `from`, which is not in the list itself: Steps(0, 10, 4)
// gives 10, 20, 30, 40 and Steps(40, 1, 2) gives 41, 42. A count of 0 gives an empty list.
std::vector<int> Steps(int from, int step, int count) {
    std::vector<int> out;
    for (int k = 1; k <= count; ++k) out.push_back(from + k * step);
    return out;
}

// After the explanation: the last `right` ones gone, the tens counted by ten, the ones left counted on.
void ExpectTakenAndCounted(const HundredBoard& board, const Row& row) {
    const Pictures tens = board.Under("LeftTens");
    const Pictures ones = board.Under("LeftOnes");
    // The ones that stay, for example 5 - 3 = 2 for 45 - 3. This holds only for problems that do
    // not borrow; a negative value would put the iterators below ahead of begin().
    const int left = row.LeftNumber() % 10 - row.RightNumber();
    // Must come before the ranges below, which reach `left` places into the list. A failure here
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(static_cast<int>(ones.size()), row.LeftNumber() % 10);
    std::vector<int> shrunk(ones.size(), 1);
    // Starts with every picture marked as gone and clears the first `left` of them, so 45 - 3
    // expects 0, 0, 1, 1, 1.
    std::fill(shrunk.begin(), shrunk.begin() + left, 0);
    EXPECT_EQ(Shrunk(ones), shrunk);
    EXPECT_EQ(AdditionCoreTest::NumbersShown(tens), Steps(0, 10, row.LeftNumber() / 10));
    // The ones continue from the last ten: for 45 - 3 the tens end at 40 and the two ones left
    // show 41 and 42. When all ones are taken away both lists are empty.
    EXPECT_EQ(AdditionCoreTest::NumbersShown(Pictures(ones.begin(), ones.begin() + left)), Steps(row.LeftNumber() / 10 * 10, 1, left));
}

struct TakeAwayCase {
    Row row;
    std::set<int> choicePool;  // the answer and every number its two others may be
};

TEST(NumberSubtractUpToHundred6, TheMinuendIsTensOverOnesAndTheRightAnswerTakesTheOnesAwayAndCountsOn) {
    // The second problem takes away every one. Its answer 40 is the lowest number of the minuend's
    // tens, so the pool reaches only upwards, to 41 and 42.
    for (const TakeAwayCase& c : {TakeAwayCase{Row(45, 3, 42), {41, 42, 43, 44}}, TakeAwayCase{Row(45, 5, 40), {40, 41, 42}}}) {
        SCOPED_TRACE(std::to_string(c.row.LeftNumber()) + " - " + std::to_string(c.row.RightNumber()));
        HundredBoard board("NumberSubtractUpToHundred6");
        board.Finish(board.Core<Up6>()->SetupAsync(board.SetupData(), c.row));
        EXPECT_EQ(board.Under("LeftTens").size(), 4u);
        EXPECT_EQ(board.Under("LeftOnes").size(), 5u);
        const std::set<int> choices = board.Choices();
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_TRUE(choices.count(c.row.ResultNumber()));
        // std::includes needs sorted ranges, which std::set provides. The pool limits the choices
        // without fixing them, since more than one set of three can fit the first problem.
        EXPECT_TRUE(std::includes(c.choicePool.begin(), c.choicePool.end(), choices.begin(), choices.end()));
        EXPECT_EQ(board.host.title.text, board.kindRow->Title({{"left", "45", ""}, {"right", std::to_string(c.row.RightNumber()), ""}}).text);

        // The wrong button comes first so that the untouched pictures can be checked before the
        // right answer changes them. The host's list keeps both answers, which is why false is
        // still in front afterwards.
        board.Tap(board.ButtonNot(c.row.ResultNumber()));
        board.Settle();
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        EXPECT_EQ(Shrunk(board.Under("LeftOnes")), std::vector<int>(5, 0)) << "a wrong answer takes nothing away";
        board.Tap(AdditionCoreTest::ButtonShowing(board.task, c.row.ResultNumber()));
        board.Settle();
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_EQ(board.TextOf("Sentence/Question"), std::to_string(c.row.ResultNumber()));
        ExpectTakenAndCounted(board, c.row);
    }
}

TEST(NumberSubtractUpToHundred7, TheFormulaScreenJudgesTheButtonsAndCountsOnFromTheTens) {
    HundredBoard board("NumberSubtractUpToHundred7");
    const Row row(63, 2, 61);
    board.Finish(board.Core<Up7>()->SetupAsync(board.SetupData(), row));
    EXPECT_EQ(board.TextOf("Formula/LeftNumber"), "63");
    EXPECT_EQ(board.TextOf("Formula/RightNumber"), "2");
    // The title is compared without any replacements on this screen; the problem's numbers are
    // checked in the formula instead.
    EXPECT_EQ(board.host.title.text, board.kindRow->Title({}).text);
    const std::set<int> choices = board.Choices();
    EXPECT_TRUE(choices.count(61));
    // Both ends are excluded, so for 63 - 2 neither 60 nor 70 may be offered.
    for (int n : choices) EXPECT_TRUE(n > 60 && n < 70) << n << " stays within the minuend's tens";
    board.Tap(board.ButtonNot(61));
    board.Settle();
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 61));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Formula/Question"), "61");
    ExpectTakenAndCounted(board, row);
}

TEST(NumberSubtractUpToHundred9, AWrongEntryEmptiesTheKeypadAndTheRightOneCountsOn) {
    HundredBoard board("NumberSubtractUpToHundred9");
    auto* screen = board.Core<Up9>();
    const Row row(78, 4, 74);
    board.Finish(screen->SetupAsync(board.SetupData(), row));
    // 73 has as many digits as the answer 74, so the entry is complete and gets judged as wrong.
    board.Type(screen->Keypad(), 73);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // Turns the keypad's waiting time into frames at 60 per second and adds two, so the check
    // falls after the end of the wait and not on its edge.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    // The keypad has to be empty before the next entry, so that 74 is typed from the start.
    EXPECT_EQ(screen->Keypad()->CurrentNumber(), 0);
    board.Type(screen->Keypad(), 74);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    ExpectTakenAndCounted(board, row);
}

TEST(NumberSubtractUpToHundred11, TheSmallerGroupsOnesStandOnTheFirstPlacesAndTheExtraOnesAreCounted) {
    HundredBoard board("NumberSubtractUpToHundred11");
    board.Finish(board.Core<Up11>()->SetupAsync(board.SetupData(), Row(47, 3, 44)));
    const Pictures smallerOnes = board.Under("ResultOnes");
    const Pictures largerOnes = board.Under("LeftOnes");
    ASSERT_EQ(smallerOnes.size(), 4u);
    ASSERT_EQ(largerOnes.size(), 7u);
    // Matching the first four places pairs each one of the smaller group with one of the larger.
    // That leaves the last three of the larger group as the extra ones, which the counting checks
    // below rely on.
    for (size_t k = 0; k < smallerOnes.size(); ++k) EXPECT_EQ(smallerOnes[k]->GetNode()->LocalPosition(), largerOnes[k]->GetNode()->LocalPosition());
    EXPECT_EQ(board.Under("ResultTens").size(), 4u);
    EXPECT_EQ(board.Under("LeftTens").size(), 4u);
    EXPECT_EQ(board.TextOf("Sentence/ResultNumber"), "44");
    EXPECT_EQ(board.TextOf("Sentence/LeftNumber"), "47");
    EXPECT_EQ(board.host.title.voices.size(), 4u);

    board.Tap(board.ButtonNot(3));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 3));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "3");
    // The extra ones are counted from 1 and not onward from the tens, because the question here is
    // how many fewer: 47 - 44 = 3.
    EXPECT_EQ(AdditionCoreTest::NumbersShown(Pictures(largerOnes.end() - 3, largerOnes.end())), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(AdditionCoreTest::NumbersShown(Pictures(largerOnes.begin(), largerOnes.end() - 3)), std::vector<int>(4, 0)) << "partnered ones are not counted";
}

TEST(NumberSubtractUpToHundred11, TheChoicesStayFromOneToNineAroundHowManyFewer) {
    // Both rows sit where the choices can be pinned to one exact set. With an answer of 1 nothing
    // lower may appear, leaving 1, 2, 3; with an answer of 8 the set is 6, 7, 8.
    for (const auto& [row, choices] : {std::pair{Row(41, 1, 40), std::set<int>{1, 2, 3}}, std::pair{Row(98, 8, 90), std::set<int>{6, 7, 8}}}) {
        SCOPED_TRACE(row.RightNumber());
        HundredBoard board("NumberSubtractUpToHundred11");
        board.Finish(board.Core<Up11>()->SetupAsync(board.SetupData(), row));
        EXPECT_EQ(board.Choices(), choices);
    }
}

TEST(NumberSubtractUpToHundredTensAndOnes, AProblemThatBorrowsIsRefusedNamingIt) {
    // The edge that is still allowed: 5 ones minus 5 leaves 0 and needs no borrowing.
    EXPECT_NO_THROW(NumberSubtractUpToHundred::TensAndOnes::Of(Row(45, 5, 40)));
    try {
        // 2 ones cannot give 5, so this call has to throw. The line after it is reached only when
        // the problem was accepted, and the message must quote the whole problem.
        NumberSubtractUpToHundred::TensAndOnes::Of(Row(42, 5, 37));
        ADD_FAILURE() << "kept";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("42 - 5 = 37"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
