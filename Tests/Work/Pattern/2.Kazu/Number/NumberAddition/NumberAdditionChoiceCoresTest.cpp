/*
 * Plays the addition screens that are answered by tapping a button or dropping a card, and checks
 * what they report. Each direct test builds a board for one layout, takes its controller, runs its
 * setup to the end, then taps or drags and lets time pass before reading the host's recorded
 * answers and the node tree. Those tests pass a fixed problem and fixed choices, so their results
 * can be worked out by hand. The test over the shipped rows lets each task draw its own problem,
 * rebuilds that problem from what the screen shows, and holds it against the row's parameters.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore11/NumberAdditionCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore12/NumberAdditionCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Core11 = NumberAdditionCore::NumberAdditionCore11::NumberAdditionCore11Controller;
using Core12 = NumberAdditionCore::NumberAdditionCore12::NumberAdditionCore12Controller;
using Core14 = NumberAdditionCore::NumberAdditionCore14::NumberAdditionCore14Controller;
// Layouts 13 (the missing addend) and 24 (the sum) share one core.
using Core24 = NumberAdditionCore::NumberAdditionCore24::NumberAdditionCore24Controller;

// Finds a button by the text it displays, so a test need not know where a choice was placed. With
// duplicates the first one wins, and a number that is not shown gives nullptr. Callers pass the
// result straight to Tap, so ask only for a number among the choices.
template <class B>
B* ButtonShowing(const std::vector<B*>& buttons, int number) {
    for (B* b : buttons)
        if (b->NumberText()->text() == std::to_string(number)) return b;
    return nullptr;
}

// Counts the misses a card reports on its own.
using Misses = TestSupport::MissRecorder;

// The problem is 3 + 4 with the choices 6, 7 and 8. The tap on 8 must be recorded as false and the
// tap on 7 as true, in that order.
TEST(NumberAdditionCore24, AWrongTotalIsAMissAndTheRightOneFillsTheFormulaInRed) {
    CoreBoard board("24");
    // The expected title and voices come from the same shipped row the core is set up with, so
    // rewording that row does not break the test.
    const TestSupport::ShippedWorkRow work("number_addition_formula_4_1");
    auto* core = board.Core<Core24>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(3, 4), {6, 7, 8}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(board.host.title.text, work.Title({}).text) << "the row's title";
    EXPECT_EQ(board.host.title.voices, work.Title({}).voices);
    EXPECT_EQ(core->LeftSpriteButtons().size(), 3u);
    EXPECT_EQ(core->RightSpriteButtons().size(), 4u);

    board.Tap(ButtonShowing(core->NumberButtons(), 8));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Formula/Question"), "？") << "the placeholder stays after a miss";

    board.Tap(ButtonShowing(core->NumberButtons(), 7));
    // This has to be read between the tap and Settle, while the finale is still running.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through the finale";
    // 6 is a wrong total, so if this tap got through, a second false would appear in the answers.
    board.Tap(ButtonShowing(core->NumberButtons(), 6));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true})) << "a tap during the finale is ignored";
    EXPECT_EQ(board.TextOf("Formula/Question"), "7");
    EXPECT_TRUE(board.host.blockedWhileAnswering);
    // The finale moves the pictures to a new parent, so the parent node shows that they were
    // gathered.
    for (auto* picture : core->RightSpriteButtons()) EXPECT_EQ(picture->GetNode()->Parent(), board.task->Find("TotalPictures"));
}

// The problem is 2 + 3 with the total 5 in the title, so the missing number is 3. The choices
// include 2, the number already shown on the left, as the tempting wrong answer.
TEST(NumberAdditionCore13, TheMissingGroupStaysHiddenUntilItsNumberIsFound) {
    CoreBoard board("13");
    const TestSupport::ShippedWorkRow work("number_addition_make_total_3_1");
    auto* core = board.Core<Core24>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(2, 3), {2, 3, 4}, NumberEffectSpeedType::DEFAULT));
    const WorkTitle title = work.Title({{"total", "5", "number_basic/005_number_basic.ogg"}});
    EXPECT_EQ(board.host.title.text, title.text) << "the row's title of the total";
    EXPECT_EQ(board.host.title.voices, title.voices);
    // Hidden here means scaled to zero, not deactivated, so the pictures are still in the list and
    // can be checked one by one.
    for (auto* picture : core->RightSpriteButtons()) EXPECT_FLOAT_EQ(picture->GetNode()->LocalScale().x, 0.0f);

    board.Tap(ButtonShowing(core->NumberButtons(), 2));
    board.Settle();
    EXPECT_EQ(board.Misses(), 1) << "the left number is not the missing one";
    for (auto* picture : core->RightSpriteButtons()) EXPECT_FLOAT_EQ(picture->GetNode()->LocalScale().x, 0.0f);

    board.Tap(ButtonShowing(core->NumberButtons(), 3));
    // A fixed number of steps instead of Settle looks at the pictures while the finale may still
    // be going on. That is why the scale is only asked to be above one half.
    board.engine.Step(40);
    for (auto* picture : core->RightSpriteButtons()) EXPECT_GT(picture->GetNode()->LocalScale().x, 0.5f) << "popped in with the answer";
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "3");
    for (auto* picture : core->LeftSpriteButtons())
        EXPECT_EQ(picture->GetNode()->Parent(), board.task->Find("TotalPictures")) << "gathered under the total";
}

// The problem is 1 + 1 with the choices 1, 2 and 1, so buttons 0 and 2 carry the same number. Only
// picks told apart by button, not by number, can pass.
TEST(NumberAdditionCore12, BothAddendsMustBePickedEvenWhenTheyAreTheSameNumber) {
    CoreBoard board("12");
    const TestSupport::ShippedWorkRow work("number_addition_make_total_2_1");
    auto* core = board.Core<Core12>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(1, 1), {1, 2, 1}, NumberEffectSpeedType::DEFAULT));
    const auto& buttons = core->NumberSpriteButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(board.host.title.text, work.Title({{"total", "2", ""}}).text);

    // The second tap on the same button must add neither a success nor a miss, so the answers are
    // still empty after both.
    board.Tap(buttons[0]);
    board.Settle();
    board.Tap(buttons[0]);
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one 1-button twice is not both addends";
    board.Tap(buttons[1]);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "a wrong tap after a pick is a miss";
    // A miss does not clear the earlier pick. This is why the single tap on button 2 below is
    // enough to finish 1 + 1.
    EXPECT_TRUE(buttons[0]->GetNode()->Find("Checkmark")->ActiveSelf()) << "and the first pick stays";
    board.Tap(buttons[2]);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

// The problem is 1 + 0 with the choices 2, 0 and 1. Button 1 stands for 0 and has no pictures, yet
// it has to count as one of the two picks.
TEST(NumberAdditionCore12, AZeroAddendIsAButtonWithoutPicturesAndStillAnswers) {
    CoreBoard board("12");
    const TestSupport::ShippedWorkRow work("number_addition_carry_up_12_1");
    auto* core = board.Core<Core12>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(1, 0), {2, 0, 1}, NumberEffectSpeedType::FAST));
    const auto& buttons = core->NumberSpriteButtons();
    EXPECT_TRUE(buttons[1]->SpriteButtons().empty());
    board.Tap(buttons[1]);
    board.Settle();
    board.Tap(buttons[2]);
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // Only button 2 has a picture to gather, since the 0 button's list is empty and must not be
    // indexed.
    EXPECT_EQ(buttons[2]->SpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame")) << "the one picture is gathered";
}

// The left group is 4 and the cards are 2 and 3, so card 0 is wrong and card 1 completes 4 + 3.
// Misses go to the recorder and the success goes to the host, so both are checked.
TEST(NumberAdditionCore11, AWrongCardIsTheCardsMissAndTheRightCardAnswers) {
    CoreBoard board("11");
    const TestSupport::ShippedWorkRow work("number_addition_make_total_1_1");
    Misses misses;
    auto* core = board.Core<Core11>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(4, 3), {2, 3}, NumberEffectSpeedType::DEFAULT));
    EXPECT_EQ(core->LeftSpriteButtons().size(), 4u);
    EXPECT_EQ(board.TextOf("Left/Number"), "4");
    Platform::Node* drop = board.task->Find("Drop");
    DraggableNumberSpriteCard* wrong = core->NumberCards()[0];
    DraggableNumberSpriteCard* right = core->NumberCards()[1];
    ASSERT_EQ(right->Number(), 3);
    EXPECT_EQ(right->SpriteButtons().size(), 3u);

    // The starting position is taken after setup and before the drag, to have something to compare
    // the returned card with.
    const glm::vec3 home = wrong->GetNode()->Position();
    board.Drag(wrong->GetNode()->Find("Plate"), board.At(drop));
    // The steps give the rejected card time to travel back before its position is read.
    board.engine.Step(60);
    EXPECT_EQ(misses.count, 1);
    EXPECT_TRUE(board.host.answers.empty()) << "the card, not the screen, reports the miss";
    EXPECT_NEAR(wrong->GetNode()->Position().x, home.x, 1e-3f) << "back home";

    board.Drag(right->GetNode()->Find("Plate"), board.At(drop));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // The count is still 1, so the right card did not also report a miss.
    EXPECT_EQ(misses.count, 1);
    EXPECT_EQ(core->LeftSpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame"));
}

// The problem is 2 + 3 and the cards are 4, 2 and 3 in that order. The 3 goes on area 0 first
// although it is the right addend, so the areas must take the addends in either order.
TEST(NumberAdditionCore14, APlacedCardIsCountedOnceAndTheFinaleWaitsForTheSecondArea) {
    CoreBoard board("14");
    const TestSupport::ShippedWorkRow work("number_addition_make_total_4_1");
    Misses misses;
    auto* core = board.Core<Core14>();
    board.Finish(core->SetupAsync(work.Attach(board.SetupData()), Row(2, 3), {4, 2, 3}, NumberEffectSpeedType::DEFAULT));
    const auto& cards = core->NumberCards();
    const auto drops = core->DropComponents();
    board.Drag(cards[2]->GetNode()->Find("Plate"), board.At(drops[0]->GetNode()));
    board.engine.Step(60);
    // The placed card cannot be carried to the other area and counted again.
    board.Drag(cards[2]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one card on one area is not the sum";
    // The card is still on area 0, which shows that the second drag did not move it.
    EXPECT_NEAR(cards[2]->GetNode()->Position().x, drops[0]->GetNode()->Position().x, 1e-3f);
    board.Drag(cards[0]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.engine.Step(60);
    EXPECT_EQ(misses.count, 1) << "4 is neither addend";
    // The rejected 4 must leave area 1 free again, or the 2 could not be placed and no answer
    // would arrive.
    board.Drag(cards[1]->GetNode()->Find("Plate"), board.At(drops[1]->GetNode()));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // Area 0's card first in the gather, whatever the order of dropping.
    EXPECT_EQ(cards[2]->SpriteButtons()[0]->GetNode()->Parent(), board.task->Find("GatherFrame"));
}

// Every row of the choice and stepper layouts (1, 6 to 9, 11 to 14, 22 and 24) sets up its task's problem as its parameters
// say: the choices hold the answer and their distractors stay within "choices_below", the drawn total
// is one its picker can draw (ten for the works with ten, a part of 0 for the works that add zero, a
// left number above ten where the picker asks it).
TEST(NumberAdditionChoiceKinds, EachRowSetsUpItsTaskAsItsParametersSay) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    // Rows of other kinds are skipped by this list. A new choice layout is tested only once its
    // kind is added here and given a branch below.
    const std::set<std::string> kinds{"NumberAdditionCore1",  "NumberAdditionCore6",  "NumberAdditionCore7",  "NumberAdditionCore8",
                                      "NumberAdditionCore9",  "NumberAdditionCore11", "NumberAdditionCore12", "NumberAdditionCore13",
                                      "NumberAdditionCore14", "NumberAdditionCore22", "NumberAdditionCore24"};
    // Counts the rows actually tested. Without the check at the end, a renamed kind would drop out
    // of the loop and the test would still pass.
    int rows = 0;
    for (const WorkRow& shipped : WorkRows::Shipped().Rows()) {
        const std::string& kind = shipped.Kind().name;
        if (!kinds.count(kind)) continue;
        ++rows;
        const TestSupport::ShippedWorkRow work(shipped.Id());
        // Kinds without this parameter get the limit 20.
        const int below = shipped.Kind().FindParam("choices_below") ? shipped.Int("choices_below") : 20;
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(shipped.Id() + " task " + std::to_string(taskId));
            CoreBoard board(CoreBoard::TemplatePath{shipped.Kind().templatePath});
            // The common interface lets one call set up every kind. No problem or choices are
            // passed in, so the task draws them itself.
            auto* core = board.Core<IWorkMixPatternBase>();
            ASSERT_NE(core, nullptr);
            board.Finish(core->SetupAsync(work.Attach(WorkMixPatternSetupData(&board.host, WorkId("number_addition_kinds"), MissionNumber(1), taskId, 2, false, false))));
            const std::vector<int> title = NumberAdditionWorkFinders::EmphasisedNumbers(board.host.title.text);
            std::vector<int> choices, addends;
            // -1 means that no single number is taken as the answer, and the check for it is
            // skipped. 0 could not serve as this mark because it is a possible answer when a part
            // is 0.
            int answer = -1;
            for (NumberButton* button : board.task->GetComponentsInChildren<NumberButton>(false)) choices.push_back(std::stoi(button->NumberText()->text()));
            if (kind == "NumberAdditionCore6" || kind == "NumberAdditionCore7" || kind == "NumberAdditionCore8" || kind == "NumberAdditionCore22") {
                // How many more make the total: the left number is shown, the total is the title's.
                ASSERT_FALSE(title.empty()) << board.host.title.text;
                const int left = std::stoi(board.TextOf(kind == "NumberAdditionCore22" ? "Formula/Left" : "LeftNumber"));
                // The last emphasised number of the title is the total, so the hidden part is the
                // difference: with 8 in the title and 5 on the left it is 3.
                addends = {left, title.back() - left};
                // The choices are collected again per kind. Kinds 6 and 22 leave them empty and
                // the answer at -1, so the choice checks pass over them and the checks on the
                // parts remain.
                choices.clear();
                if (kind == "NumberAdditionCore7") {
                    for (auto* card : board.task->GetComponentsInChildren<DraggableNumberSpriteCard>(false))
                        if (card->GetNode()->ActiveInHierarchy()) choices.push_back(card->Number());
                    answer = addends[1];
                } else if (kind == "NumberAdditionCore8") {
                    // The number a button stands for is read from how many pictures it holds.
                    for (auto* button : board.task->GetComponentsInChildren<NumberSpriteButton>(false))
                        if (button->GetNode()->ActiveInHierarchy()) choices.push_back(static_cast<int>(button->SpriteButtons().size()));
                    answer = addends[1];
                    // A total equal to the limit already gets full-size buttons. Only totals below
                    // it are shown at 0.8.
                    const bool small = title.back() < shipped.Int("large_buttons_from");
                    for (auto* button : board.task->GetComponentsInChildren<NumberSpriteButton>(false))
                        if (button->GetNode()->ActiveInHierarchy()) { EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, small ? 0.8f : 1.0f); }
                } else if (kind == "NumberAdditionCore22") {
                    EXPECT_GE(shipped.Int("max_number"), addends[1]) << "the stepper reaches the answer";
                }
                for (int choice : choices) EXPECT_LE(choice, title.back()) << "up to the total";
            } else if (kind == "NumberAdditionCore1") {
                addends = {std::stoi(board.TextOf("LeftNumber")), std::stoi(board.TextOf("RightNumber"))};
                answer = addends[0] + addends[1];
            } else if (kind == "NumberAdditionCore9") {
                ASSERT_FALSE(title.empty()) << board.host.title.text;
                const int left = std::stoi(board.TextOf("LeftNumber"));
                addends = {left, title.back() - left};
                answer = addends[1];
                // Up to the total; the small totals 2 and 3 take the fixed 1, 2 and 3.
                for (int choice : choices) EXPECT_LE(choice, std::max(title.back(), 3)) << "up to the total";
            } else if (kind == "NumberAdditionCore24") {
                // The parts are counted from the pictures, so the offered total is checked against
                // what the child sees.
                addends = {static_cast<int>(board.Core<Core24>()->LeftSpriteButtons().size()), static_cast<int>(board.Core<Core24>()->RightSpriteButtons().size())};
                answer = addends[0] + addends[1];
            } else if (kind == "NumberAdditionCore11") {
                choices.clear();
                for (auto* card : board.Core<Core11>()->NumberCards()) choices.push_back(card->Number());
                ASSERT_FALSE(title.empty()) << board.host.title.text;
                const int left = static_cast<int>(board.Core<Core11>()->LeftSpriteButtons().size());
                addends = {left, title.back() - left};
                answer = addends[1];
            } else if (kind == "NumberAdditionCore13") {
                addends = {static_cast<int>(board.Core<Core24>()->LeftSpriteButtons().size()), static_cast<int>(board.Core<Core24>()->RightSpriteButtons().size())};
                answer = addends[1];
                ASSERT_FALSE(title.empty()) << board.host.title.text;
                // On this layout both groups and the title tell the total, so they can be checked
                // against each other.
                EXPECT_EQ(addends[0] + addends[1], title.back());
            } else {
                ASSERT_FALSE(title.empty()) << board.host.title.text;
                choices.clear();
                if (kind == "NumberAdditionCore12")
                    for (auto* button : board.Core<Core12>()->NumberSpriteButtons()) choices.push_back(static_cast<int>(button->SpriteButtons().size()));
                else
                    for (auto* card : board.Core<Core14>()->NumberCards()) choices.push_back(card->Number());
                ASSERT_EQ(choices.size(), 3u);
                // Takes the first pair that makes the total, and filling the parts ends both
                // loops. With 4, 2 and 3 and the total 5, the sums 6 and 7 fail and 2 + 3 is
                // taken. The parts come out in the order of the choices, not as left and right.
                for (size_t i = 0; i < 3 && addends.empty(); ++i)
                    for (size_t j = i + 1; j < 3 && addends.empty(); ++j)
                        if (choices[i] + choices[j] == title.back()) addends = {choices[i], choices[j]};
                // This must stop the test when no pair was found, because the parts are indexed
                // right after it.
                ASSERT_EQ(addends.size(), 2u) << "two choices make the total";
            }
            const int total = addends[0] + addends[1];
            if (answer >= 0) { EXPECT_NE(std::find(choices.begin(), choices.end(), answer), choices.end()) << "a choice answers " << answer; }
            // Layout 12 is held to the limit only when its row asks for choices up to twenty.
            if (kind != "NumberAdditionCore12" || shipped.Is("choices", "up_to_twenty")) {
                for (int choice : choices) {
                    // The answer and both parts may exceed the limit. For 9 + 5 on a sum screen,
                    // 14, 9 and 5 are exempt and only other numbers are compared with it.
                    if (choice != answer && choice != addends[0] && choice != addends[1]) { EXPECT_LE(choice, below) << "a distractor"; }
                }
            }
            // Each picker promises something about the problem it draws. A picker not listed here
            // passes without a check, so a new one needs its own line.
            const std::string& picker = shipped.String("picker");
            if (picker == "of_ten_totals") { EXPECT_EQ(total, 10); }
            if (picker == "zero_totals") { EXPECT_TRUE(addends[0] == 0 || addends[1] == 0); }
            if (picker == "zero_totals_from_zero") { EXPECT_EQ(addends[0], 0); }
            if (picker == "of_ten_totals_ten_and") { EXPECT_EQ(addends[0], 10); }
            // The larger part is used because the pair search above does not tell which part was
            // the left number.
            if (picker == "pattern_total_left_above_ten") { EXPECT_GT(std::max(addends[0], addends[1]), 10); }
            if (picker == "make_total_totals" || picker == "and_totals" || picker == "lack_totals" || picker == "formula_totals") { EXPECT_LE(total, 10); }
            if (picker == "pattern_total") { EXPECT_GE(total, 10); }
            if (picker == "lack_totals" && shipped.Id() == "number_addition_lack_1_1") { EXPECT_GT(addends[1], 0) << "no part of 0 on the stepper"; }
        }
    }
    // Adding or removing a shipped row of these kinds changes this number, so it has to be updated
    // together with the rows.
    EXPECT_EQ(rows, 36) << "every work on these layouts";
}

// The one-digit rows of layout 24 offer the total and two of its neighbours up to 10; the rows up to
// twenty stop their distractors at 20.
TEST(NumberAdditionCore24, TheRowsChoicesHoldTheTotalWithinTheirBounds) {
    // The allowed numbers are the exact expected choices in ascending order, not a range to pick
    // from.
    struct Case { const char* row; int left, right; std::vector<int> allowed; };
    // The cases sit at the edges. The total 1 can only take neighbours above it, giving 1, 2 and
    // 3, while 10 and 20 are at their upper bounds and take the two numbers below.
    for (const Case& c : {Case{"number_addition_formula_4_1", 4, 5, {7, 8, 9}}, Case{"number_addition_zero_24_1", 1, 0, {1, 2, 3}},
                          Case{"number_addition_zero_24_1", 5, 5, {8, 9, 10}}, Case{"number_addition_up_to_twenty_24_1", 12, 8, {18, 19, 20}}}) {
        const std::vector<int> shown = AdditionCoreTest::RowChoices<Core24>(c.row, c.left, c.right);
        EXPECT_EQ(shown, c.allowed) << c.row << " " << c.left << "+" << c.right;
    }
}

// A right number of 0 is offered on the buttons of layout 13; 0 is never a distractor.
TEST(NumberAdditionCore13, TheRowsChoicesOfferARightNumberOfZero) {
    // For 3 + 0 the answer is 0 and the wrong buttons are 1 and 2. Twenty rounds are run so that a
    // set differing from one draw to the next would be noticed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(AdditionCoreTest::RowChoices<Core24>("number_addition_zero_13_1", 3, 0), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace MyProject
