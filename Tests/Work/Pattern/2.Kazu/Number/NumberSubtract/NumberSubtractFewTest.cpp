// The how-many-fewer screen with number buttons: its problems and choices, rows it could not answer
// refused naming the row, and a task played on the shipped template through the event system.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew1/NumberSubtractFew1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew2/NumberSubtractFew2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew3/NumberSubtractFew3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew4/NumberSubtractFew4Controller.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"

namespace {

using namespace AdditionCoreTest;
using AdditionCoreTest::HandwritingBoard;
using MyProject::NumberButton;
using MyProject::SpriteButtonWithNumberSimple;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// The task set up with the work's shipped row, as the host hands it over.
MyProject::WorkMixPatternSetupData RowTask(Board& board, const TestSupport::ShippedWorkRow& row, const char* workId, int taskId) {
    // The setup data takes the address of board.host, and the tests read the title and the answers
    // back from there, so the board has to outlive the task. Mission 1 is passed for every task
    // id, including 31 and 46.
    return row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(workId), MyProject::MissionNumber(1), taskId, 1, false, false));
}

// The row's title around the two pictures' names: its text after "{y}", and its voices but the pictures'.
void ExpectPicturesTitle(const Board& board, const TestSupport::ShippedWorkRow& row) {
    const MyProject::WorkRowTitle& title = row.Row().Title();
    // The 3 is the length of "{y}", so the ending starts right after the marker. This needs a row
    // title that contains "{y}". The words before and between the two names are not compared.
    const std::string ending = title.text.substr(title.text.find("{y}") + 3);
    EXPECT_TRUE(board.host.title.text.ends_with(ending)) << board.host.title.text;
    // The loop below indexes both lists with the same k, so a difference in length has to stop
    // here. The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(board.host.title.voiceFileNames.size(), title.voices.size());
    for (size_t k = 0; k < title.voices.size(); ++k)
        if (title.voices[k] != "{x}" && title.voices[k] != "{y}") {
            // The voices at "{x}" and "{y}" depend on the pictures drawn, so they are passed over.
            // The others must match in value and in position.
            EXPECT_EQ(board.host.title.voiceFileNames[k], title.voices[k]) << k;
        }
}

// The row's title with the problem's two numbers.
void ExpectNumbersTitle(const Board& board, const TestSupport::ShippedWorkRow& row, int left, int right) {
    // Each entry gives a marker's name, the text put in its place and the voice file spoken for
    // it. The expected title is built from the numbers read off the screen, so it holds for
    // whichever problem was drawn.
    const MyProject::WorkTitle title = row.Title({{"left", std::to_string(left), MyProject::VoiceUtils::GetVoiceFileName(left)},
                                                  {"right", std::to_string(right), MyProject::VoiceUtils::GetVoiceFileName(right)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
}

TEST(NumberSubtractFew, ProblemsTakeSomeAndLeaveSomeOfTheDrawnLeftNumber) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    std::set<int> lefts;
    for (int k = 0; k < 2; ++k) {  // mission 1 asks 3 or 4, not the same one twice running
        // The left number comes from the row and the right number from the problem table. The last
        // argument goes 1, then 2, so two picks in a row are made.
        const auto p = MyProject::NumberSubtractFew::PickProblem("Master/work_number_subtract_few", "Master/work_number_subtract_1_pattern", 1 + k);
        EXPECT_TRUE(p.RightNumber() >= 1 && p.ResultNumber() >= 1) << p.FormulaTextWithResultNumber();
        lefts.insert(p.LeftNumber());
    }
    // The set shows both that nothing but 3 and 4 was drawn and that the two draws differ: 3
    // followed by 3 would leave {3} and fail.
    EXPECT_EQ(lefts, (std::set<int>{3, 4}));
}

TEST(NumberSubtractFew, ALeftNumberWithNothingFewerIsRefusedNamingTheRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = MyProject::WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    using MyProject::NumberSubtractFew::Shown;
    // A row is judged together with the way its numbers are shown, since a left number can fit the
    // pictures and still not fit the line.
    struct Case {
        std::vector<int> lefts;
        Shown shown;
    };
    // A left number of 1 fails because taking at least one leaves 0. In {4, 30} and {1, 5} one
    // good value does not save the row. An empty list gives nothing to draw, and 10 lies past the
    // line's last numeral, 9.
    for (const Case& c : {Case{{1}, Shown::Pictures}, Case{{4, 30}, Shown::Pictures}, Case{{}, Shown::Pictures}, Case{{10}, Shown::OnLine},
                          Case{{1, 5}, Shown::OnLine}}) {
        // Task 1 with left number 4 is a good row placed first, so the check has to get past it
        // and name task 9, not just the first row of the table.
        const std::vector<MyProject::WorkTaskPatternMaster> tasks{MyProject::WorkTaskPatternMaster(1, {4}), MyProject::WorkTaskPatternMaster(9, c.lefts)};
        try {
            MyProject::NumberSubtractFew::CheckTasks(tasks, "Master/work_number_subtract_few", *problems, c.shown);
            // ADD_FAILURE neither throws nor returns, so the remaining cases still run after one
            // is wrongly accepted. An exception of another type is not caught here and fails the
            // test.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("work_number_subtract_few: task 9"), std::string::npos) << e.what();
        }
    }
}

// Plays each task on a fresh board: reads the problem from the sentence, compares the pictures
// with it, taps a wrong button and then the right one, and follows the show up to the counted
// pictures.
TEST(NumberSubtractFew2, AWrongTapIsAMissAndTheRightOneCountsTheYPicturesWithoutAnX) {
    for (int taskId : {1, 31, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtractFew::NumberSubtractFew2::NumberSubtractFew2Controller>(
            "Work/Common/NumberSubtract/NumberSubtractFew2");
        const TestSupport::ShippedWorkRow row("number_subtract_few_2_1");
        const MyProject::WorkMixPatternSetupData data = RowTask(board, row, "number_subtract_few_2", taskId);
        auto setup = controller->SetupAsync(data);
        board.Await(setup);
        board.Seconds(2);
        // The problem is drawn during setup, so the test takes its numbers from the sentence and
        // derives every later expectation from them.
        const int right = std::stoi(TextOf(board.root->Find("Sentence/Right")->GetComponent<Platform::TextBase>()));
        const int left = std::stoi(TextOf(board.root->Find("Sentence/Left")->GetComponent<Platform::TextBase>()));
        const Pictures x = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Board/XPictures"));
        const Pictures y = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Board/YPictures"));
        // The sizes are asserted because the code below indexes x and y up to right and takes
        // iterators from y.begin() + right.
        ASSERT_EQ(x.size(), static_cast<size_t>(right));
        ASSERT_EQ(y.size(), static_cast<size_t>(left));
        // X picture k stands in the same column as Y picture k. The surplus is therefore the Y
        // pictures from index right on; with left 5 and right 2 these are y[2], y[3] and y[4].
        for (int k = 0; k < right; ++k) EXPECT_NEAR(x[k]->GetNode()->LocalPosition().x, y[k]->GetNode()->LocalPosition().x, 1e-4);
        ExpectPicturesTitle(board, row);

        const auto shownButtons = Shown<NumberButton>(board.root);
        ASSERT_EQ(shownButtons.size(), 3u);
        NumberButton* rightButton = ButtonShowing(board.root, left - right);
        ASSERT_NE(rightButton, nullptr);
        // Three buttons are shown and only one of them is rightButton, so the search finds another
        // one and its result can be dereferenced.
        NumberButton* wrong = *std::find_if(shownButtons.begin(), shownButtons.end(), [&](NumberButton* b) { return b != rightButton; });
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));

        Platform::UITestInput::Tap(rightButton->GetNode());
        // The timing starts straight after the tap, since the first hop it waits for belongs to
        // the show that the tap sets off.
        const double pause = SecondsFromHopToHop(board, board.root->Find("Sentence/Question"), board.root->Find("Sentence/Few"));
        ASSERT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_NEAR(pause, 0.5, 0.05) << "the answer hops, and half a second later the word for fewer";
        EXPECT_EQ(TextOf(board.root->Find("Sentence/Question")->GetComponent<Platform::TextBase>()), std::to_string(left - right));
        // For 5 less 2, y[2], y[3] and y[4] must show 1, 2 and 3, so the count ends on the answer.
        EXPECT_EQ(NumbersShown(Pictures(y.begin() + right, y.end())), OneTo(left - right)) << "the Y pictures past the X group are counted";
    }
}

// The X group's gap is the slots from right on; a button's pictures take the last slots of the grid.
TEST(NumberSubtractFew1, TheRightButtonFillsTheGapOfTheSmallerGroupAndSlidesIntoIt) {
    for (int taskId : {1, 31, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtractFew::NumberSubtractFew1::NumberSubtractFew1Controller>(
            "Work/Common/NumberSubtract/NumberSubtractFew1");
        const TestSupport::ShippedWorkRow row("number_subtract_few_1_1");
        const MyProject::WorkMixPatternSetupData data = RowTask(board, row, "number_subtract_few_1", taskId);
        auto setup = controller->SetupAsync(data);
        board.Await(setup);
        board.Seconds(2);
        const int right = std::stoi(TextOf(board.root->Find("Sentence/Right")->GetComponent<Platform::TextBase>()));
        const int left = std::stoi(TextOf(board.root->Find("Sentence/Left")->GetComponent<Platform::TextBase>()));
        const Pictures x = Shown<SpriteButtonWithNumberSimple>(board.root->Find("XPictures"));
        const Pictures y = Shown<SpriteButtonWithNumberSimple>(board.root->Find("YPictures"));
        ASSERT_EQ(x.size(), static_cast<size_t>(right));
        ASSERT_EQ(y.size(), static_cast<size_t>(left));
        // With right at least 1 and below left, the smaller group has a picture to compare heights
        // with, x[0], and the gap has at least one slot.
        ASSERT_TRUE(1 <= right && right < left);
        ExpectPicturesTitle(board, row);

        std::vector<MyProject::NumberSpriteButton*> buttons = Shown<MyProject::NumberSpriteButton>(board.root);
        ASSERT_EQ(buttons.size(), 2u);
        std::set<int> offered;
        MyProject::NumberSpriteButton* rightButton = nullptr;
        for (MyProject::NumberSpriteButton* b : buttons) {
            const int n = static_cast<int>(b->SpriteButtons().size());
            offered.insert(n);
            // A button needs at least one picture and normally fewer than the larger group. A
            // group of 2 is the exception: only 1 lies below it, so the second button has to carry
            // 2.
            EXPECT_TRUE(0 < n && (n < left || left == 2)) << n;
            if (n == left - right) rightButton = b;
        }
        ASSERT_NE(rightButton, nullptr);
        // Two different sizes mean that just one of the two buttons carries the answer.
        EXPECT_EQ(offered.size(), 2u);
        // In world x the right button's pictures stand under Y's pictures right .. left - 1.
        std::set<float> gapX, buttonX;
        // World positions are used because the groups and the button have different parents.
        // Rounding to hundredths lets equal columns compare equal as set members despite float
        // error. With left 5 and right 2 the gap is slots 2, 3 and 4.
        for (int k = right; k < left; ++k) gapX.insert(std::round(y[static_cast<size_t>(k)]->GetNode()->Position().x * 100) / 100);
        for (auto* p : rightButton->SpriteButtons()) buttonX.insert(std::round(p->GetNode()->Position().x * 100) / 100);
        EXPECT_EQ(buttonX, gapX);

        MyProject::NumberSpriteButton* wrong = buttons[0] == rightButton ? buttons[1] : buttons[0];
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        Platform::UITestInput::Tap(rightButton->GetNode());
        const double pause = SecondsFromHopToHop(board, rightButton->GetNode()->Find("Numeral"), rightButton->GetNode()->Find("Button/sukunai"));
        ASSERT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_NEAR(pause, 0.5, 0.05) << "the numeral hops, and half a second later the word for fewer";
        // The button's pictures are taken in reverse, because its last picture lands in the first
        // slot of the gap and is counted as 1.
        Pictures moved(rightButton->SpriteButtons().rbegin(), rightButton->SpriteButtons().rend());
        for (auto* p : moved) {
            // The pictures must really change parent. Only then does the local height compared
            // below share one frame with x[0].
            EXPECT_EQ(p->GetNode()->Parent(), board.root->Find("XPictures")) << "joined the smaller group";
            EXPECT_NEAR(p->GetNode()->LocalPosition().y, x[0]->GetNode()->LocalPosition().y, 1e-3);
        }
        EXPECT_EQ(NumbersShown(moved), OneTo(left - right)) << "counted from the first slot of the gap";
    }
}

TEST(NumberSubtractFew3, TheCounterFromZeroCountsNoMissOnTheWayAndEndsAtTheAnswer) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtractFew::NumberSubtractFew3::NumberSubtractFew3Controller>(
            "Work/Common/NumberSubtract/NumberSubtractFew3");
        const TestSupport::ShippedWorkRow row("number_subtract_few_3_1");
        const MyProject::WorkMixPatternSetupData data = RowTask(board, row, "number_subtract_few_3", taskId);
        auto setup = controller->SetupAsync(data);
        board.Await(setup);
        auto text = [&](const char* path) { return TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>()); };
        const int right = std::stoi(text("Formula/Right"));
        const int left = std::stoi(text("Formula/Left"));
        // The line ends at 9 and the answer must be at least 1, because the counter starts at 0
        // and only a change of its value is judged.
        ASSERT_TRUE(1 <= right && right < left && left <= 9) << right << " " << left;
        ExpectNumbersTitle(board, row, left, right);
        EXPECT_EQ(text("Controls/Current"), "0");
        Platform::Node* plus = board.root->Find("Controls/PlusButton");
        // Minus is tapped before any plus to try the lower bound. The value must stay at 0, and
        // the question mark shows that the formula was not updated either.
        board.Tap(board.root->Find("Controls/MinusButton"));
        EXPECT_EQ(text("Controls/Current"), "0") << "minus at 0 changes nothing";
        EXPECT_EQ(text("Formula/Question"), "？") << "and starts no routine";
        // Stops one short of the answer: for 7 less 4 it taps up to 2 and leaves the third plus
        // for the judged tap. When the difference is 1 the loop does not run.
        for (int value = 1; value < left - right; ++value) {
            board.Tap(plus);
            EXPECT_EQ(text("Controls/Current"), std::to_string(value));
            EXPECT_EQ(text("Formula/Question"), std::to_string(value));
        }
        EXPECT_TRUE(board.host.answers.empty()) << "a value short of the answer is no miss";
        Platform::UITestInput::Tap(plus);
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        // The list holds every judgement since setup, so a single true also shows that neither the
        // minus at 0 nor the values on the way were recorded as misses.
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
        // Arrow i joins the numerals i + 1 and i + 2. For 7 less 4, arrows 3, 4 and 5 must be
        // visible, as many as the answer, and all the others faint.
        for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
            EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, right - 1 <= i && i < left - 1) << i;
    }
}

TEST(NumberSubtractFew4, ButtonsOnTheLineFromOneToNineAndTheRightOneHopsBackToTheSmallerNumber) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtractFew::NumberSubtractFew4::NumberSubtractFew4Controller>(
            "Work/Common/NumberSubtract/NumberSubtractFew4");
        const TestSupport::ShippedWorkRow row("number_subtract_few_4_1");
        const MyProject::WorkMixPatternSetupData data = RowTask(board, row, "number_subtract_few_4", taskId);
        auto setup = controller->SetupAsync(data);
        board.Await(setup);
        const int right = std::stoi(TextOf(board.root->Find("Formula/Right")->GetComponent<Platform::TextBase>()));
        const int left = std::stoi(TextOf(board.root->Find("Formula/Left")->GetComponent<Platform::TextBase>()));
        // Both numbers must stand on the line from 1 to 9, and a right number below left gives the
        // show at least one hop.
        EXPECT_TRUE(1 <= right && right < left && left <= 9) << right << " " << left;
        ExpectNumbersTitle(board, row, left, right);
        const auto buttons = Shown<NumberButton>(board.root);
        ASSERT_EQ(buttons.size(), 3u);
        NumberButton* rightButton = ButtonShowing(board.root, left - right);
        ASSERT_NE(rightButton, nullptr);
        board.Tap((*std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != rightButton; }))->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        Platform::UITestInput::Tap(rightButton->GetNode());
        // Watches the first 0.9 seconds after the tap, before the run to the end, since a hop that
        // came too early could not be told apart afterwards.
        EXPECT_FALSE(MovesWithin(board, board.root->Find("Formula/Question"), 0.9)) << "the answer only pops in, red; it hops after the line";
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        // Arrow i joins the numerals i + 1 and i + 2: the hops run from left back to right.
        const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
        // Goes through every arrow, so one drawn below the smaller number or above the larger one
        // fails as well as a missing one. For 5 less 2, only arrows 1, 2 and 3 may show.
        for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
            EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, right - 1 <= i && i < left - 1) << i;
    }
}

}  // namespace
