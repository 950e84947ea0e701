/*
 * Plays the addition and how-many-more screens, which are answered by stepping a number, tapping a
 * number button or dragging an arrow, and checks the numbers offered as choices. The stepped
 * screens report an answer once the right number is reached and count no value on the way as a
 * miss, while a wrong button or a wrong place of the arrow adds a false to board.host.answers. One
 * test walks the shipped work rows and sets their screens up through the shared base type instead
 * of a fixed Row. The last test draws choices again and again without a board.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit33/NumberAddition2Digit33Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore22/NumberAdditionCore22Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore27/NumberAdditionCore27Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore33/NumberAdditionCore33Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore34/NumberAdditionCore34Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core22 = NumberAdditionCore::NumberAdditionCore22::NumberAdditionCore22Controller;
using Core26 = NumberAdditionCore::NumberAdditionCore26::NumberAdditionCore26Controller;
using Core27 = NumberAdditionCore::NumberAdditionCore27::NumberAdditionCore27Controller;
using Core32 = NumberAdditionCore::NumberAdditionCore32::NumberAdditionCore32Controller;
using Core33 = NumberAdditionCore::NumberAdditionCore33::NumberAdditionCore33Controller;
using Core34 = NumberAdditionCore::NumberAdditionCore34::NumberAdditionCore34Controller;
using Core44 = NumberAdditionCore::NumberAdditionCore44::NumberAdditionCore44Controller;

// Finds a button by the number it shows, the first one if several match. The result is null when
// none matches, so a test has to ask for a number it gave to SetupAsync as a choice.
NumberButton* ButtonShowing(const std::vector<NumberButton*>& buttons, int number) {
    for (NumberButton* b : buttons)
        if (b->NumberText()->text() == std::to_string(number)) return b;
    return nullptr;
}
// Pictures that are off stay in the list, so its size tells the total while this count follows the
// running sum.
int OnCount(const std::vector<HalfSprite*>& pictures) {
    return static_cast<int>(std::count_if(pictures.begin(), pictures.end(), [](HalfSprite* p) { return p->IsOn(); }));
}

TEST(NumberAdditionCore22, PlusAndMinusBuildTheFormulaAndReachingTheTotalAnswers) {
    CoreBoard board("22");
    auto* core = board.Core<Core22>();
    // The task starts at 3 and needs 2 more to reach 5, so the second plus is the one that
    // answers.
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 2), 9, NumberEffectSpeedType::DEFAULT));
    Platform::Node* plus = board.task->Find("Formula/PlusButton");
    EXPECT_EQ(core->HalfSprites().size(), 5u) << "one picture per unit of the total";
    EXPECT_EQ(OnCount(core->HalfSprites()), 3);
    EXPECT_EQ(board.TextOf("Formula/Total"), "3");
    EXPECT_EQ(board.host.title.text, board.kindRow->Title({{"total", "5", ""}}).text) << "the row's title of the total";

    board.Tap(board.task->Find("Formula/MinusButton"));
    // CurrentNumber is the added part alone: it is 0 while the formula already shows 3.
    EXPECT_EQ(core->CurrentNumber(), 0) << "minus at 0 changes nothing";
    board.Tap(plus);
    board.engine.Step(20);
    EXPECT_EQ(board.TextOf("Formula/Total"), "4");
    EXPECT_EQ(OnCount(core->HalfSprites()), 4);
    EXPECT_TRUE(board.host.answers.empty()) << "a sum short of the total is no miss";
    // 3 + 2 reaches the total here, so the press is judged at once and the right addend stays at
    // 2.
    board.Tap(plus);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(board.TextOf("Formula/Right"), "2");
}

TEST(NumberAdditionCore22, ARowWithoutASecondAddendIsAnsweredAfterMovingAwayAndBack) {
    CoreBoard board("22");
    auto* core = board.Core<Core22>();
    // Adding 0 puts the sum on the total before any press. The presses below take it through 5, 6,
    // 5 and back to 4, and only that return is judged.
    board.Finish(core->SetupAsync(board.SetupData(), Row(4, 0), 9, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(board.TextOf("Formula/Total"), "4") << "the start already shows the total, unjudged";
    for (int i = 0; i < 2; ++i) {
        board.Tap(board.task->Find("Formula/PlusButton"));
        board.engine.Step(20);
    }
    EXPECT_EQ(board.TextOf("Formula/Total"), "6");
    // There are just four pictures, one per unit of the total, so a sum of 6 has no more to turn
    // on.
    EXPECT_EQ(OnCount(core->HalfSprites()), 4) << "past the total every picture is on";
    EXPECT_TRUE(board.host.answers.empty()) << "and nothing counts as a miss";
    for (int i = 0; i < 2; ++i) {
        board.Tap(board.task->Find("Formula/MinusButton"));
        board.engine.Step(20);
    }
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

TEST(NumberAdditionCore33, TheDifferenceIsSteppedUpWithoutMissesAndANoughtDifferenceIsAnsweredByMinus) {
    {
        // The inner block gives this task a board of its own; the second task below starts on a
        // fresh one with an empty list of answers.
        CoreBoard board("33");
        auto* core = board.Core<Core33>();
        // The total is 7 and the left number 5, so the counter has to climb from 0 to 2.
        board.Finish(core->SetupAsync(board.SetupData(), Row(5, 2), 1));
        EXPECT_EQ(board.host.title.text, board.kindRow->Title({{"total", "7", ""}, {"left", "5", ""}}).text) << "the row's title of both numbers";
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.engine.Step(30);
        EXPECT_EQ(board.TextOf("Question/Answer"), "1");
        EXPECT_TRUE(board.host.answers.empty());
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.Settle();
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
        EXPECT_EQ(core->CurrentNumber(), 2) << "the answer stops at the difference";
    }
    CoreBoard board("33");
    // Here the upper bound and the answer are both 0. Plus has nowhere to go and reports nothing,
    // while minus, which leaves 0 as well, is the press that gets it judged.
    board.Finish(board.Core<Core33>()->SetupAsync(board.SetupData(), Row(6, 0), 1));
    board.Tap(board.task->Find("Controls/PlusButton"));
    board.engine.Step(10);
    EXPECT_TRUE(board.host.answers.empty()) << "plus cannot pass a difference of 0";
    board.Tap(board.task->Find("Controls/MinusButton"));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

TEST(NumberAdditionTwoDigitAdapters, TheHowManyMoreLineStartsAtTheLeftNumber) {
    CoreBoard board("33");
    // The adapter gets nothing but the row, so the start of the line must follow from the left
    // number. The numeral nodes are named by place, not by value: Number5 is the sixth one and
    // shows 12 + 5 = 17, the total.
    board.Finish(board.Core<NumberAddition2Digit::NumberAddition2Digit33::NumberAddition2Digit33Controller>()->SetupAsync(board.SetupData(), Row(12, 5)));
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number0"), "12");
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number5"), "17");
}

TEST(NumberAdditionCore34, AWrongDifferenceIsAMissAndKeepsThePlaceholder) {
    CoreBoard board("34");
    auto* core = board.Core<Core34>();
    // The total is 7 and the difference 4. The wrong button tapped first, 3, is the left number
    // itself.
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 4), {3, 4, 5}, 1));
    board.Tap(ButtonShowing(core->NumberButtons(), 3));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Question/Answer"), "？");
    board.Tap(ButtonShowing(core->NumberButtons(), 4));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Question/Answer"), "4");
}

TEST(NumberAdditionCore32, TheLeftPicturesFaceTheFirstTotalPicturesAndTheRestAreCounted) {
    CoreBoard board("32");
    auto* core = board.Core<Core32>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 4), {3, 4, 5}, NumberEffectSpeedType::FAST));
    ASSERT_EQ(core->TotalSpriteButtons().size(), 7u);
    ASSERT_EQ(core->LeftSpriteButtons().size(), 3u);
    // Local positions are compared because each group has its own place on the screen. Equal
    // places within the groups pair the pictures one to one, which leaves four of the seven
    // unpaired: the answer.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(core->LeftSpriteButtons()[i]->GetNode()->LocalPosition(), core->TotalSpriteButtons()[i]->GetNode()->LocalPosition()) << i;
    EXPECT_NE(board.host.title.text.find("より\nいくつ  <style=em>おおい</style>  かな？"), std::string::npos);
    board.Tap(ButtonShowing(core->NumberButtons(), 5));
    board.Settle();
    board.Tap(ButtonShowing(core->NumberButtons(), 4));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "4");
}

TEST(NumberAdditionCore32, TotalsAboveTenWrapBothGroupsOnTheSameRows) {
    CoreBoard board("32");
    auto* core = board.Core<Core32>();
    // The left number has to be above 10 as well, or the left group would have no eleventh picture
    // to compare. Here the groups hold 15 and 12.
    board.Finish(core->SetupAsync(board.SetupData(), Row(12, 3), {2, 3, 4}, NumberEffectSpeedType::FAST));
    const auto& total = core->TotalSpriteButtons();
    EXPECT_EQ(total[10]->GetNode()->LocalPosition().y, core->LeftSpriteButtons()[10]->GetNode()->LocalPosition().y);
    EXPECT_LT(total[10]->GetNode()->LocalPosition().y, total[9]->GetNode()->LocalPosition().y) << "the eleventh starts a new row";
}

// Every row of the how-many-more layouts (32 to 34) on their own screens (the hundred works' screens of
// 32 are played by their own tests) sets up its task from its row: the screen drawn at
// its "screen_scale" and raised by its "screen_raise", a total above its left number, the row's title of
// both numbers on 33 and 34, and choices that offer the difference with the others below "choices_below".
TEST(NumberAdditionHowManyMoreKinds, EachRowPlacesItsScreenAndSetsUpItsTaskAsItsParametersSay) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    // Counts the rows that get past both filters. Without it the test would pass with nothing
    // checked if no row matched.
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        const std::string& kind = row.Kind().name;
        if (kind != "NumberAdditionCore32" && kind != "NumberAdditionCore33" && kind != "NumberAdditionCore34") continue;
        const std::string path = WorkPatternTemplate::PathOf(row);
        if (path != "Work/Common/NumberAddition/" + kind) continue;
        ++rows;
        const TestSupport::ShippedWorkRow work(row.Id());
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(row.Id() + " task " + std::to_string(taskId));
            CoreBoard board(CoreBoard::TemplatePath{path});
            // Taken as the common base, so that one loop serves all three kinds. The numbers are
            // therefore read from the texts on the screen and not from a controller.
            auto* core = board.Core<IWorkMixPatternBase>();
            ASSERT_NE(core, nullptr);
            // The set-up is built by hand and passed through the shipped row, because it has to
            // carry this row and this task id, which board.SetupData() is not given.
            board.Finish(core->SetupAsync(work.Attach(WorkMixPatternSetupData(&board.host, WorkId("number_addition_kinds"), MissionNumber(1), taskId, 2, false, false))));
            EXPECT_FLOAT_EQ(board.task->LocalScale().x, row.Float("screen_scale"));
            EXPECT_FLOAT_EQ(board.task->LocalScale().y, row.Float("screen_scale"));
            EXPECT_FLOAT_EQ(board.task->LocalPosition().y, row.Float("screen_raise"));
            // The three layouts show the same two numbers, but 32 keeps them under another node
            // than 33 and 34.
            const std::string sentence = kind == "NumberAdditionCore32" ? "Sentence/" : "Question/";
            const std::string total = board.TextOf((sentence + "Total").c_str());
            const std::string left = board.TextOf((sentence + "Left").c_str());
            // A total of 7 beside a left number of 3 gives 4. std::stoi throws on text that does
            // not begin with a number, so a placeholder left in either place fails the test too.
            const int difference = std::stoi(total) - std::stoi(left);
            EXPECT_GE(difference, 0);
            if (kind != "NumberAdditionCore32") {
                EXPECT_EQ(board.host.title.text, work.Title({{"total", total, ""}, {"left", left, ""}}).text);
            }
            // 33 is answered with plus and minus and has no choices to read, so the rest of the
            // loop is for 32 and 34.
            if (kind == "NumberAdditionCore33") continue;
            std::vector<int> choices;
            for (NumberButton* button : board.task->GetComponentsInChildren<NumberButton>(false)) choices.push_back(std::stoi(button->NumberText()->text()));
            EXPECT_NE(std::find(choices.begin(), choices.end(), difference), choices.end()) << "a choice answers " << difference;
            // The bound holds for the distractors alone: the difference must be offered even where
            // it is not below the bound.
            for (int choice : choices)
                if (choice != difference) { EXPECT_LT(choice, row.Int("choices_below")) << "a distractor"; }
        }
    }
    // The number is exact, so it has to change whenever a shipped row on one of these layouts is
    // added or removed.
    EXPECT_EQ(rows, 7) << "every work on these layouts";
}

TEST(NumberAdditionCore26, PlusCountsOnToTheTotalAndTheBoundsChangeNothing) {
    CoreBoard board("26");
    auto* core = board.Core<Core26>();
    // This overload takes plain numbers in place of a Row. The count starts at 1, and a single
    // plus brings it to the total of 2.
    board.Finish(core->SetupAsync(board.SetupData(), 1, 1, 2, 1));
    Platform::Node* plus = board.task->Find("Controls/PlusButton");
    Platform::Node* minus = board.task->Find("Controls/MinusButton");
    board.Tap(minus);
    board.engine.Step(10);
    // CurrentNumber is the numeral reached, so it starts at the left number; on 22 and 33 it is
    // the added part and starts at 0.
    EXPECT_EQ(core->CurrentNumber(), 1) << "minus at the first numeral does nothing";
    EXPECT_EQ(board.TextOf("Formula/Answer"), "？");
    board.Tap(plus);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_EQ(board.TextOf("Formula/Answer"), "2");

    CoreBoard other("26");
    auto* second = other.Core<Core26>();
    // The count starts at 3, so the first plus gives 4, still short, and the second gives the
    // total 5.
    other.Finish(second->SetupAsync(other.SetupData(), Row(3, 2), 1));
    other.Tap(other.task->Find("Controls/PlusButton"));
    other.engine.Step(30);
    EXPECT_EQ(second->CurrentNumber(), 4);
    EXPECT_TRUE(other.host.answers.empty()) << "a value short of the total is no miss";
    // The line starts at 1, so place 3 holds the numeral 4. Arrow and numeral have different
    // parents, and comparing their local x means "points at" only while those parents line up.
    const float arrowX = other.task->Find("Pointer/Arrow")->LocalPosition().x;
    EXPECT_NEAR(arrowX, other.task->Find("NumberLine/Numbers/Number3")->LocalPosition().x, 1e-3f) << "the arrow points at 4";
    other.Tap(other.task->Find("Controls/PlusButton"));
    other.Settle();
    EXPECT_EQ(other.host.answers, std::vector<bool>{true});
}

TEST(NumberAdditionCore27, ALineInTensHopsFromTheLeftNumberToTheTotal) {
    CoreBoard board("27");
    auto* core = board.Core<Core27>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(30, 20), {40, 50, 60}, 0, 10, 0.375f));
    // With a start of 0 and a step of 10, the numeral at place 2 is 0 + 2 * 10 = 20.
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number0"), "0");
    EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number2"), "20");
    board.Tap(ButtonShowing(core->NumberButtons(), 60));
    board.Settle();
    board.Tap(ButtonShowing(core->NumberButtons(), 50));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Formula/Answer"), "50");
    // An arrow carries the number of the place it leaves from, and place 3 is 30. The labels add
    // up the hops and do not repeat the numerals: 10 on reaching 40, then 20 on reaching 50, which
    // is the right addend.
    EXPECT_EQ(board.TextOf("NumberLine/Arrows/Arrow3/Label"), "10") << "the first hop from 30";
    EXPECT_EQ(board.TextOf("NumberLine/Arrows/Arrow4/Label"), "20");
}

TEST(NumberAdditionCore44, TheArrowLetGoOnAWrongNumeralIsAMissAndOnTheSumAnswers) {
    CoreBoard board("44");
    auto* core = board.Core<Core44>();
    board.Finish(core->SetupAsync(board.SetupData(), Row(3, 4), 1, true));
    Platform::Node* arrow = board.task->Find("NumberLine/Arrow");
    // The line starts at 1, so a numeral stands at the place one below its value: 7 is Number6.
    auto numeralX = [&](int number) { return board.At(board.task->Find(("NumberLine/Numbers/Number" + std::to_string(number - 1)).c_str())).x; };
    EXPECT_NEAR(board.At(arrow).x, numeralX(3), 1e-3f) << "the arrow starts under the left number";
    // Only x changes; the arrow keeps its own height. Letting go on 6 is one short of 3 + 4, and
    // it counts as a miss, unlike a low value on the stepped screens.
    board.Drag(arrow, {numeralX(6), board.At(arrow).y});
    board.Settle(90);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    board.Drag(arrow, {numeralX(7), board.At(arrow).y});
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

TEST(NumberAdditionChoiceNumbers, TheAddendScreensGetBothAddendsAndOneFittingThirdNumber) {
    // The thirds are the numbers allowed beside the two addends.
    struct Case { int left, right; std::set<int> thirds; };
    // The third number is next to an addend, from 1 to 9 and not an addend itself. For 1 + 2 that
    // leaves 3 alone; for 9 + 1 both 0 and 10 fall outside, which leaves 2 and 8.
    for (const Case& c : {Case{1, 2, {3}}, Case{4, 4, {3, 5}}, Case{9, 1, {2, 8}}}) {
        // The third number can differ from draw to draw, so each case is drawn many times and each
        // draw has to fit.
        for (int i = 0; i < 30; ++i) {
            std::vector<int> choices = NumberAdditionChoiceNumbers::AddendsAndNeighbour(c.left, c.right, 9);
            ASSERT_EQ(choices.size(), 3u);
            // Each pass removes one copy, so for 4 + 4 both fours go and choices[0] is the third
            // number.
            for (int addend : {c.left, c.right}) choices.erase(std::find(choices.begin(), choices.end(), addend));
            EXPECT_TRUE(c.thirds.count(choices[0])) << c.left << "+" << c.right << " offered " << choices[0];
        }
    }
    // Where little room is left the third number is fixed: 1 + 1 and 1 + 0 can bring only 2. 6 + 4
    // may bring six different numbers, but not 9 or the total 10.
    for (const Case& c : {Case{2, 3, {1, 4}}, Case{1, 1, {2}}, Case{1, 0, {2}}, Case{6, 4, {1, 2, 3, 5, 7, 8}}}) {
        for (int i = 0; i < 30; ++i) {
            std::vector<int> choices = NumberAdditionChoiceNumbers::AddendsAndDistractorWithinTen(c.left, c.right);
            ASSERT_EQ(choices.size(), 3u);
            for (int addend : {c.left, c.right}) choices.erase(std::find(choices.begin(), choices.end(), addend));
            EXPECT_TRUE(c.thirds.count(choices[0])) << c.left << "+" << c.right << " offered " << choices[0];
        }
    }
    // Up to twenty: within 2 of the addend the coin picks, below the bound and the total.
    for (int i = 0; i < 40; ++i) {
        // Around 9 the bound of 10 leaves 7 and 8; around 5 there are 3, 4, 6 and 7. Together they
        // make the set below, with both addends taken out.
        std::vector<int> choices = NumberAdditionChoiceNumbers::AddendsAndDistractorUpToTwenty(9, 5, 10);
        for (int addend : {9, 5}) choices.erase(std::find(choices.begin(), choices.end(), addend));
        EXPECT_TRUE((std::set<int>{3, 4, 6, 7, 8}).count(choices[0])) << choices[0];
    }
    // 1 + 3 below a bound of 2 leaves no third number: an error, never two choices.
    EXPECT_THROW(NumberAdditionChoiceNumbers::AddendsAndDistractorUpToTwenty(1, 3, 2), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
