// The two-digit cores 1, 2 and 16 and the within-nineteen line screen, set up on their shipped templates
// as their works hand them a problem: the counter along the line of the tens, the buttons around the
// result, the lines judged by row, and the pictures taken away after the right line.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HopCount.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore4/NumberSubtractCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore1/NumberSubtractTwoDigitCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore16/NumberSubtractTwoDigitCore16Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore2/NumberSubtractTwoDigitCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToNineteen/NumberSubtractUpToNineteen8/NumberSubtractUpToNineteen8Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using Problem = MyProject::WorkNumberSubtract1PatternMaster;
using MyProject::KanaCoreTest::KanaCoreBoard;
using Core1 = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore1::NumberSubtractTwoDigitCore1Controller;
using Core2 = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2::NumberSubtractTwoDigitCore2Controller;
using Core16 = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore16::NumberSubtractTwoDigitCore16Controller;
using UpToNineteen8 = MyProject::NumberSubtractUpToNineteen::NumberSubtractUpToNineteen8::NumberSubtractUpToNineteen8Controller;
namespace Particle3 = MyProject::Particle3;

// The data points at the board's host, where the tests read the title and the answers back, so the
// board has to outlive the core's work. The mission is fixed at 1 and the task is the second
// unless a test asks for another.
MyProject::WorkMixPatternSetupData Attached(Board& board, const TestSupport::ShippedWorkRow& row, int taskId = 2) {
    return row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(row.Row().Id()), MyProject::MissionNumber(1), taskId, 1, false, false));
}

std::string Text(Board& board, const char* path) { return TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>()); }

// Keeps the order of NumberTexts, so the front and back of the list can be compared with the two
// ends of the line.
std::vector<std::string> Numerals(Board& board) {
    std::vector<std::string> out;
    for (Platform::TextBase* t : board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts()) out.push_back(t->text());
    return out;
}

TEST(NumberSubtractTwoDigitCore1, FortyFiveMinusThreeStepsDownTheLineOfTheFortiesToFortyTwoWithoutAMiss) {
    Board board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* core = board.Make<Core1>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore1");
    const TestSupport::ShippedWorkRow row("number_subtract_up_to_hundred_1_1");
    const Problem problem(45, 3, 42);
    // The bounds come from the row and the problem together, as for a real draw, and are passed to
    // the core, which does not get to choose them here.
    const MyProject::NumberSubtractRowPicker::Bounds bounds = MyProject::NumberSubtractRowPicker::LineBounds(row.Row(), problem);
    auto setup = core->SetupAsync(Attached(board, row), problem, bounds.min, bounds.max);
    board.Await(setup);
    // The line holds the nine numerals between the tens, neither 40 nor 50, so index 0 is 41 and
    // index 1 is 42; the checks on the pointer and the arrows below count on that.
    EXPECT_EQ(Numerals(board), (std::vector<std::string>{"41", "42", "43", "44", "45", "46", "47", "48", "49"}));
    const MyProject::WorkTitle title = row.Title({{"left", "45", MyProject::VoiceUtils::GetVoiceFileName(45)},
                                                  {"right", "3", MyProject::VoiceUtils::GetVoiceFileName(3)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    EXPECT_EQ(Text(board, "Formula/Question"), "？") << "the slot keeps its template content until a press";

    // Up past the minuend and back down: every step stays on the line, none is a miss.
    board.Tap(board.root->Find("Controls/PlusButton"));
    // Gives the step time to finish before the counter is read.
    board.Seconds(0.5f);
    EXPECT_EQ(Text(board, "Controls/Current"), "46");
    Platform::Node* minus = board.root->Find("Controls/MinusButton");
    // Three presses from 46 pass the minuend again and end at 43, one short of the result, so
    // nothing may have been answered yet.
    for (int k = 0; k < 3; ++k) board.Tap(minus);
    EXPECT_EQ(Text(board, "Controls/Current"), "43");
    EXPECT_TRUE(board.host.answers.empty());
    // This press reaches 42 and brings the verdict, so the engine runs until the host has a right
    // answer. The limit keeps a verdict that never comes from hanging the test.
    Platform::UITestInput::Tap(minus);
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    // The whole list is compared, so a miss recorded on any step along the way would show up here.
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(Text(board, "Formula/Question"), "42");
    const auto numerals = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts();
    // The pointer must stand at numeral 42. The small tolerance allows for floating-point
    // rounding.
    EXPECT_NEAR(board.root->Find("Pointer/Arrow")->LocalPosition().x, numerals[1]->AsComponent()->GetNode()->LocalPosition().x, 1e-3);
    // The hops: three backward from 45, so the arrows of 42 to 44 show.
    const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    // Arrow i belongs to numeral 41 + i. The hops from 45 land on 44, 43 and 42, which are the
    // indices 3, 2 and 1; the arrow at 45 itself, index 4, stays hidden. An alpha above one half
    // counts as shown.
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, 1 <= i && i < 4) << i;
}

TEST(NumberSubtractTwoDigitCore1, PlusAtTheLastNumeralDoesNothing) {
    Board board;
    auto* core = board.Make<Core1>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore1");
    const TestSupport::ShippedWorkRow row("number_subtract_carry_down_1_1");
    // The line from 4 to 13 ends at the minuend, so the counter starts on the last numeral and
    // plus has nowhere to go.
    auto setup = core->SetupAsync(Attached(board, row), Problem(13, 5, 8), 4, 13);
    board.Await(setup);
    board.Tap(board.root->Find("Controls/PlusButton"));
    board.Seconds(0.5f);
    EXPECT_EQ(Text(board, "Controls/Current"), "13");
    EXPECT_EQ(Text(board, "Formula/Question"), "？") << "nothing changed, so nothing was judged";
    EXPECT_TRUE(board.host.answers.empty());
}

// A line without the minuend or the result leaves the screen unanswerable: the setup refuses it.
TEST(NumberSubtractTwoDigitCore1, BoundsWithoutTheMinuendOrTheResultAreRefusedNamingTheWork) {
    const TestSupport::ShippedWorkRow row("number_subtract_up_to_hundred_1_1");
    // The first pair leaves out the result 42, the second the minuend 45; each alone must be
    // enough for a refusal.
    for (const auto& [min, max] : std::vector<std::pair<int, int>>{{43, 49}, {41, 44}}) {
        Board board;
        auto* core = board.Make<Core1>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore1");
        auto setup = core->SetupAsync(Attached(board, row), Problem(45, 3, 42), min, max);
        // Waits only for the setup to end, well or badly. GetResult then raises its exception
        // inside the try, where the message can be checked.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 600));
        try {
            setup.GetResult();
            ADD_FAILURE() << min << " to " << max << " accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("number_subtract_up_to_hundred_1_1: 45-3=42 is off"), std::string::npos) << e.what();
        }
    }
}

// Reads the buttons that are shown, each of which must carry a whole number. Two buttons with the
// same number collapse into one, so the size check on the set also catches repeats.
std::set<int> ButtonNumbers(Board& board) {
    std::set<int> out;
    for (NumberButton* b : Shown<NumberButton>(board.root)) out.insert(std::stoi(TextOf(b->NumberText())));
    return out;
}

TEST(NumberSubtractTwoDigitCore2, TheButtonsLieAroundTheResultWithinTheirBoundsAndAWrongOneIsAMiss) {
    // (problem, line, choice maximum, count): the buttons offered, or the pool the wrong ones come from.
    struct Case {
        Problem problem;
        int min, max, choiceMax, choiceCount;
        std::set<int> pool;
        size_t shown;
    };
    // The pool holds the numbers within two of the result that also stay below the choice maximum.
    // For 42 these are 40 to 44 and all five are shown; for 8 they are 6 to 10, of which three are
    // shown. For 98 only 96 and 97 remain as wrong ones, so a wanted count of five yields three.
    const std::vector<Case> cases{
        {Problem(14, 6, 8), 5, 14, 19, 3, {6, 7, 8, 9, 10}, 3},
        {Problem(19, 1, 18), 11, 19, 19, 3, {16, 17, 18}, 3},  // 19 and 20 are not below 19
        {Problem(99, 1, 98), 91, 99, 99, 5, {96, 97, 98}, 3},  // so only three buttons
        {Problem(45, 3, 42), 41, 49, 99, 5, {40, 41, 42, 43, 44}, 5},
    };
    const TestSupport::ShippedWorkRow row("number_subtract_carry_down_2_1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem.ResultNumber());
        Board board;
        auto* core = board.Make<Core2>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore2");
        auto setup = core->SetupAsync(Attached(board, row), c.problem, c.min, c.max, c.choiceMax, c.choiceCount);
        board.Await(setup);
        const std::set<int> shown = ButtonNumbers(board);
        EXPECT_EQ(shown.size(), c.shown);
        // Checked on its own, because a set made only of wrong numbers from the pool would pass
        // the loop below.
        EXPECT_TRUE(shown.count(c.problem.ResultNumber()));
        // Only membership is asked, since which of the wrong numbers appear may change from draw
        // to draw.
        for (int n : shown) EXPECT_TRUE(c.pool.count(n)) << n;
        EXPECT_EQ(Numerals(board).front(), std::to_string(c.min));
        EXPECT_EQ(Numerals(board).back(), std::to_string(c.max));
    }
    // A fresh board for the taps, so the answers counted below come from this problem alone.
    Board board;
    auto* core = board.Make<Core2>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore2");
    auto setup = core->SetupAsync(Attached(board, row), Problem(14, 6, 8), 5, 14, 19, 3);
    board.Await(setup);
    NumberButton* right = ButtonShowing(board.root, 8);
    // Stops here if no button shows 8, because the button is dereferenced later.
    ASSERT_NE(right, nullptr);
    const auto buttons = Shown<NumberButton>(board.root);
    // Any shown button but the right one will do. This problem shows three, so the search finds
    // one.
    NumberButton* wrong = *std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != right; });
    board.Tap(wrong->GetNode());
    board.Tap(wrong->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false})) << "each wrong tap counts";
    // Wrong taps must not fill the slot; it takes the number only with the right answer.
    EXPECT_EQ(Text(board, "Formula/Question"), "？");
    Platform::UITestInput::Tap(right->GetNode());
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Text(board, "Formula/Question"), "8");
}

// The written borrowing take-away shows up to 18 and 9 pictures, twice the within-ten groups: all stay on screen.
TEST(NumberSubtractTwoDigitCores, TheWrittenTakeAwayHoldsTheLargestBorrowingProblemInsideTheWorkArea) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow row("number_subtract_carry_down_15_1");
    auto* core = board.Make<MyProject::NumberSubtractCore::NumberSubtractCore4::NumberSubtractCore4Controller>(row.Row().Kind().templatePath);
    // 18 - 9 = 9 is the largest case in which subtrahend and result both have one digit, so it
    // needs the most pictures.
    auto setup = core->SetupAsync(row.Attach(board.Setup()), 18, 9, 9);
    board.Await(setup);
    EXPECT_EQ(Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("Board/LeftPictures")).size(), 18u);
    TestSupport::ExpectPicturesInsideWorkArea(board.root);
}

// Draws one line between the connecting dots of two panels and returns once the board takes input
// again, so that calls can follow each other. Whether the line was right is left to the caller,
// who reads the host's answers.
void Line(KanaCoreBoard& board, Particle3::PanelBase* from, Particle3::PanelBase* to) {
    board.DragTo(KanaCoreBoard::At(from->DragConnectDot()->GetNode()), KanaCoreBoard::At(to->DragConnectDot()->GetNode()));
    // Lets the drop be handled first; asked at once, the board could still look free from before
    // the line.
    board.engine.Step(2);
    // A gtest ASSERT in a helper leaves only the helper: the test is marked as failed, but its
    // caller goes on.
    ASSERT_TRUE(board.UntilFree());
}

Particle3::TextPanel* PanelAt(KanaCoreBoard& board, const char* path) { return board.task->Find(path)->GetComponent<Particle3::TextPanel>(); }

// 20 - 10 and 17 - 7 both leave 10: each formula goes only to the panel of its own row.
TEST(NumberSubtractTwoDigitCore16, ADifferenceMatchesOnlyItsOwnRowAndTheSecondRightLineAnswers) {
    const TestSupport::ShippedWorkRow row("number_subtract_ten_new_1_1");
    // The first task plays the drag tutorial and the second does not; the matching has to work the
    // same in both.
    for (int taskId : {1, 2}) {
        SCOPED_TRACE(taskId);
        KanaCoreBoard board;
        auto* core = board.Place<Core16>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore16");
        const std::vector<Problem> rows{Problem(20, 10, 10), Problem(17, 7, 10)};
        board.Await(core->SetupAsync(row.Attach(board.SetupData(taskId)), rows));
        EXPECT_EQ(board.host->title.text, "");
        EXPECT_TRUE(board.host->title.voiceFileNames.empty());
        EXPECT_EQ(board.task->Find("DragTutorial")->GetComponent<MyProject::DragTutorial>()->IsPlaying(), taskId == 1);
        Particle3::TextPanel* left[2] = {PanelAt(board, "Left/Panel1"), PanelAt(board, "Left/Panel2")};
        Particle3::TextPanel* right[2] = {PanelAt(board, "Right/Panel1"), PanelAt(board, "Right/Panel2")};
        // Compared as a set, because either formula may stand in the upper panel.
        EXPECT_EQ((std::set<std::string>{left[0]->Text(), left[1]->Text()}), (std::set<std::string>{"20 - 10", "17 - 7"}));
        EXPECT_EQ(right[0]->Text(), "10");
        EXPECT_EQ(right[1]->Text(), "10");
        // Both right panels read 10, so the text cannot tell which belongs to the first formula;
        // CanConnect can. The other index is then 1 - own, and it belongs to the second formula.
        const int own = left[0]->CanConnect(right[0]) ? 0 : 1;
        ASSERT_TRUE(left[0]->CanConnect(right[own]));
        ASSERT_FALSE(left[0]->CanConnect(right[1 - own])) << "the same number of another row";
        ASSERT_TRUE(left[1]->CanConnect(right[1 - own]));
        // The crossed line joins a formula to the correct number in the wrong row, and still
        // counts as a miss.
        Line(board, left[0], right[1 - own]);
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        Line(board, left[0], right[own]);
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "one right line of two";
        // Only this line completes both rows, so the right answer comes now, as the second entry
        // after the earlier miss.
        Line(board, left[1], right[1 - own]);
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

TEST(NumberSubtractUpToNineteen8, TheDistractorIsANeighbourFromElevenToEighteen) {
    struct Case {
        int result;
        // Each inner set is one acceptable pair of choices, the result and its distractor.
        std::set<std::set<int>> offered;
    };
    // At the ends only one neighbour is inside the range: 18 can go with 17 but not 19, and 11
    // with 12 but not 10. The result 12 has both, so either pair is accepted.
    const std::vector<Case> cases{{18, {{17, 18}}}, {11, {{11, 12}}}, {12, {{11, 12}, {12, 13}}}};
    for (const Case& c : cases)
        for (int k = 0; k < 8; ++k) {
            const std::vector<int> choices = UpToNineteen8::ChoiceNumbers(c.result);
            // The order of the two choices does not matter. A repeated number would collapse to a
            // set of one, which is in no list, and fail. With eight draws each one must be
            // allowed, but not every pair has to appear.
            EXPECT_TRUE(c.offered.count(std::set<int>(choices.begin(), choices.end()))) << c.result;
        }
}

TEST(NumberSubtractUpToNineteen8, ARightLineTakesTheSubtrahendsPicturesAwayAndCountsTheRest) {
    KanaCoreBoard board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    const TestSupport::ShippedWorkRow row("number_subtract_up_to_nineteen_8_1");
    auto* work = board.Place<UpToNineteen8>("Work/Common/NumberSubtract/NumberSubtractUpToNineteen8");
    // The work draws its problem itself, so the test reads the numbers back from the formula panel
    // instead of setting them.
    board.Await(work->SetupAsync(row.Attach(board.SetupData(2))));
    EXPECT_EQ(board.host->title.text, row.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, row.Title({}).voices);
    Particle3::TextPanel* formula = PanelAt(board, "Left/Panel");
    const std::string text = formula->Text();
    const size_t minus = text.find(" - ");
    ASSERT_NE(minus, std::string::npos) << text;
    // The separator is three characters long, hence the 3: in "17 - 4" it starts at index 2, so
    // the minuend is the first two characters and the subtrahend starts at index 5.
    const int left = std::stoi(text.substr(0, minus)), right = std::stoi(text.substr(minus + 3));
    const int result = left - right;
    std::set<int> minuends;
    const auto tasks = MyProject::WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
    for (const MyProject::WorkTaskPatternMaster& task : tasks->All())
        if (task.TaskId() == 2) minuends.insert(task.PatternIds().begin(), task.PatternIds().end());
    EXPECT_TRUE(minuends.count(left) && result > 10) << text << " (a minuend of its task row, the rest above ten)";
    Particle3::TextPanel* panels[2] = {PanelAt(board, "Right/Panel1"), PanelAt(board, "Right/Panel2")};
    // If the first panel does not show the result, the second is assumed to, and the ASSERT that
    // follows confirms it before the index is used.
    const int own = panels[0]->Text() == std::to_string(result) ? 0 : 1;
    ASSERT_EQ(panels[own]->Text(), std::to_string(result));
    EXPECT_EQ(std::abs(std::stoi(panels[1 - own]->Text()) - result), 1);
    EXPECT_FALSE(formula->CanConnect(panels[1 - own]));
    // The list is taken before any line is drawn, so it still holds the pictures that the right
    // line takes away, in their original order.
    const auto pictures = Shown<MyProject::SpriteButtonWithNumberSimple>(board.task->Find("Pictures"));
    ASSERT_EQ(static_cast<int>(pictures.size()), left);

    Line(board, formula, panels[1 - own]);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    // The answer's panel hops with the verdict and once more after the count.
    TestSupport::HopCount answerHops(panels[own]);
    // Drags by hand instead of through Line, which would step the engine without sampling and
    // could miss a hop.
    board.DragTo(KanaCoreBoard::At(formula->DragConnectDot()->GetNode()), KanaCoreBoard::At(panels[own]->DragConnectDot()->GetNode()));
    // Samples after each single step until the second answer arrives, so both hops must fall
    // before or at that point. The step limit ends the loop if the answer never comes.
    for (int i = 0; i < 3'000 && board.host->answers.size() < 2; ++i) {
        board.engine.Step();
        answerHops.Sample();
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(answerHops.hops, 2);
    // Builds 1 up to the result and pads with 0 for the pictures without a number: 17 - 4 gives 1
    // to 13 followed by four zeros.
    std::vector<int> expected = OneTo(result);
    expected.resize(static_cast<size_t>(left), 0);
    EXPECT_EQ(NumbersShown(pictures), expected) << "the first ones counted, the taken ones without a number";
    // The pictures taken away are the last ones, from index result up to left - 1. They are still
    // in the list but must have shrunk to almost nothing.
    for (int k = result; k < left; ++k) EXPECT_LT(pictures[static_cast<size_t>(k)]->GetNode()->LocalScale().x, 0.05f) << k;
}

}  // namespace
