/*
 * Plays the subtraction formula screens as a child would and checks what they show and what they
 * report. A screen test makes a controller on a FormulaBoard, awaits SetupAsync with the data of a
 * task id, then taps or drags nodes and compares texts, pictures and the answers the host
 * collected. Setup has to finish before nodes are looked up or touched. The answers list is
 * compared whole, so an extra or missing report fails as much as a wrong one. On the card screen a
 * wrong drop is counted by the miss recorder, while the host hears only of the finished task. The
 * expected numbers belong to the fixture tables, so the two have to change together.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Physics/Collider2D.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractFormulaBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula1/NumberSubtractFormula1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula2/NumberSubtractFormula2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula3/NumberSubtractFormula3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula4/NumberSubtractFormula4Controller.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace {

using namespace MyProject;
using AdditionCoreTest::Shown;
using AdditionCoreTest::TextOf;
using SubtractTest::FormulaBoard;
using F1 = NumberSubtractFormula::NumberSubtractFormula1::NumberSubtractFormula1Controller;
using F2 = NumberSubtractFormula::NumberSubtractFormula2::NumberSubtractFormula2Controller;
using F3 = NumberSubtractFormula::NumberSubtractFormula3::NumberSubtractFormula3Controller;
using F4 = NumberSubtractFormula::NumberSubtractFormula4::NumberSubtractFormula4Controller;
using FormulaButton = NumberAdditionFormula::NumberAdditionFormula1::FormulaButton;

using Misses = TestSupport::MissRecorder;

// A task's left number comes from its row without repeats in the work scene; a task id, a left
// number or a list the tables lack is an error that names it, never a task without a problem.
TEST(NumberSubtractFormulaPicks, DrawsEachLeftNumberOnceAndNamesWhatIsMissing) {
    FormulaBoard board;
    board.AttachFixtureTables("NumberSubtractFormula1");
    // Asks the board for data anew on each call, so a second pick can know of the first only
    // through something that outlives the data.
    const auto PickProblem = [&board](int taskId) { return NumberSubtractFormula::PickProblem(board.Data(taskId)); };
    const WorkNumberSubtract1PatternMaster row = PickProblem(1);
    EXPECT_EQ(row.NumbersWithoutResult(), (std::vector<int>{4, 1}));
    // A braced list is evaluated from left to right, so these are two picks in a row. A repeated
    // left number would collapse in the set and leave one element instead of two.
    std::set<int> lefts{PickProblem(7).LeftNumber(), PickProblem(7).LeftNumber()};
    EXPECT_EQ(lefts, (std::set<int>{2, 3})) << "the second pick takes the left number not drawn yet";

    // Each case gives the text the error has to contain: the id 99 itself, the left number 7 that
    // task 5 draws, and the id of task 6.
    struct Case { int taskId; const char* named; };
    for (const Case& c : {Case{99, "99"}, Case{5, "from 7"}, Case{6, "6"}}) {
        try {
            PickProblem(c.taskId);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "task " << c.taskId << " was set up";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Joins the texts of one button in their order, so a subtraction reads "4-1". It overloads the
// Shown template: Shown<FormulaButton>(root) lists components, while Shown(button) without a type
// argument comes here.
std::string Shown(const FormulaButton* button) {
    std::string out;
    for (const Platform::TextBase* text : button->Texts()) out += text->text();
    return out;
}

// Two, four or six buttons by the task number, one of them the subtraction and every other one made
// of the same two numbers; a decoy stays tappable and is another miss each time.
TEST(NumberSubtractFormula1, TheButtonsFollowTheTaskNumberAndOnlyTheSubtractionAnswers) {
    // The decoys allowed for 4 - 1. "1-4" is not among them, so a reversed subtraction on a button
    // would fail the test.
    const std::set<std::string> decoys{"4", "1", "41", "14", "4+1", "1+4"};
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        SCOPED_TRACE(taskNumber);
        FormulaBoard board;
        F1* f1 = board.Make<F1>("NumberSubtractFormula1");
        auto setup = f1->SetupAsync(board.Data(1, taskNumber));
        board.Await(setup);
        EXPECT_EQ(board.host.title.text, board.row->Title().text);
        EXPECT_EQ(board.host.title.voiceFileNames, board.row->Title().voices);
        const std::vector<FormulaButton*> buttons = Shown<FormulaButton>(board.root);
        // The integer division rounds the task number up to pairs: 1 and 2 give 2 buttons, 3 and 4
        // give 4, and 5 gives (5 + 1) / 2 * 2 = 6.
        ASSERT_EQ(static_cast<int>(buttons.size()), (taskNumber + 1) / 2 * 2);
        FormulaButton* right = nullptr;
        FormulaButton* decoy = nullptr;
        for (FormulaButton* b : buttons) {
            if (Shown(b) == "4-1") {
                // The pointer is still null at the first "4-1", so a second one fails here.
                EXPECT_EQ(right, nullptr) << "one subtraction";
                right = b;
            } else {
                EXPECT_TRUE(decoys.count(Shown(b))) << Shown(b);
                decoy = b;
            }
        }
        ASSERT_NE(right, nullptr);
        ASSERT_NE(decoy, nullptr);
        board.Tap(decoy->GetNode());
        board.Tap(decoy->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
        board.Tap(right->GetNode());
        // The right answer need not be reported within the tap itself, so the engine runs on until
        // the third answer is there.
        board.engine.RunUntil([&] { return board.host.answers.size() == 3; }, 6'000);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(right->GetNode()->Find("Checkmark")->ActiveSelf());
    }
}

// Counts the pictures still switched on, which the test compares with the result shown in the
// formula.
int PicturesOn(F2* f2) {
    return static_cast<int>(std::count_if(f2->HalfSprites().begin(), f2->HalfSprites().end(), [](const HalfSprite* s) { return s->IsOn(); }));
}

// The number taken away steps within 0 and 9, the result and the pictures still on follow it; only
// the asked result answers, once, and nothing is judged before the first change (a right number of
// 0 is reached by plus and then minus).
TEST(NumberSubtractFormula2, TheResultFollowsTheStepsAndOnlyTheAskedOneAnswers) {
    // Presses and results go in pairs by index, one expected result after each press; answers is
    // the complete list at the end of the case.
    struct Case { int taskId; std::vector<const char*> presses; std::vector<std::string> results; std::vector<bool> answers; };
    // Task 1 is 4 - 1: minus at 0 leaves 4, then plus gives the asked 3. Task 3 is 5 - 0: the
    // asked 5 is on show from the start but answers only after plus (4) and minus (5). Task 2 is 9
    // - 9: eight presses stop at 1 without an answer, and the ninth reaches 0 and answers.
    for (const Case& c : {Case{1, {"Minus", "Plus"}, {"4", "3"}, {true}},
                          Case{3, {"Plus", "Minus"}, {"4", "5"}, {true}},
                          Case{2, {"Plus", "Plus", "Plus", "Plus", "Plus", "Plus", "Plus", "Plus"}, {"8", "7", "6", "5", "4", "3", "2", "1"}, {}},
                          Case{2, {"Plus", "Plus", "Plus", "Plus", "Plus", "Plus", "Plus", "Plus", "Plus"}, {"8", "7", "6", "5", "4", "3", "2", "1", "0"},
                               {true}}}) {
        SCOPED_TRACE(c.taskId);
        FormulaBoard board;
        F2* f2 = board.Make<F2>("NumberSubtractFormula2");
        auto setup = f2->SetupAsync(board.Data(c.taskId));
        board.Await(setup);
        const int left = std::stoi(board.Text("Formula/Left"));
        // The number taken starts at 0, so the result has to equal the left number before any
        // press.
        EXPECT_EQ(board.Text("Formula/Result"), board.Text("Formula/Left"));
        EXPECT_EQ(PicturesOn(f2), left) << "all on while nothing is taken";
        for (size_t k = 0; k < c.presses.size(); ++k) {
            board.Tap(board.Node(std::string("Formula/") + c.presses[k] + "Button"));
            board.Finale();
            EXPECT_EQ(board.Text("Formula/Result"), c.results[k]) << k;
            EXPECT_EQ(PicturesOn(f2), std::max(0, std::stoi(c.results[k]))) << k;
        }
        // Comparing the whole list also proves that the results passed on the way, such as 8 down
        // to 1 in task 2, were not judged.
        EXPECT_EQ(board.host.answers, c.answers);
    }
}

// The expected title is made from the row's own format by filling in "result", so the test does
// not depend on the wording of the row.
TEST(NumberSubtractFormula2, TheTitleAsksForTheRowsResult) {
    FormulaBoard board;
    F2* f2 = board.Make<F2>("NumberSubtractFormula2");
    auto setup = f2->SetupAsync(board.Data(4));
    board.Await(setup);
    // Task 4 asks 1 - 0: the title asks for a result of 1, spoken as the number.
    const WorkTitle title = WorkRowTitleFormat::Format(board.row->Title(), {{"result", "1", VoiceUtils::GetVoiceFileName(1)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    // The comparison above would also hold if the format had no place for the result, so the
    // emphasised number is looked for on its own.
    EXPECT_NE(title.text.find("<style=em>1</style>"), std::string::npos) << title.text;
    EXPECT_EQ(board.Text("Formula/Right"), "0");
}

// Returns the card with the number after passing over skip earlier ones, or null when there are
// too few. The && lowers skip only on a matching card: with the cards 4, 8, 4, number 4 and skip 1
// give the last card.
DraggableNumberSpriteCard* CardOf(const std::vector<DraggableNumberSpriteCard*>& cards, int number, int skip = 0) {
    for (DraggableNumberSpriteCard* card : cards)
        if (card->Number() == number && skip-- == 0) return card;
    return nullptr;
}
// Drags start on the card's "Plate" child, not on the node of the card itself.
Platform::Node* Plate(DraggableNumberSpriteCard* card) { return card->GetNode()->Find("Plate"); }

// Only the card at the top of the column can be taken; a card on a number it does not fit is a miss
// and goes home; after the third right drop the taken pictures shrink away from the left card.
TEST(NumberSubtractFormula3, CardsGoInColumnOrderOntoTheNumbersTheyFit) {
    FormulaBoard board;
    Misses misses;
    F3* f3 = board.Make<F3>("NumberSubtractFormula3");
    auto setup = f3->SetupAsync(board.Data(1));
    board.Await(setup);
    EXPECT_EQ(board.Text("Formula/Left") + board.Text("Formula/Right") + board.Text("Formula/Result"), "413");
    const std::vector<DraggableNumberSpriteCard*> cards = f3->NumberCards();
    ASSERT_EQ(cards.size(), 3u);
    // The index is the drop place: for 4 - 1 = 3 the number 4 belongs on Drop0, 1 on Drop1 and 3
    // on Drop2. The lambda below turns a number into its place by searching here, so it may only
    // be given these three numbers.
    const std::vector<int> slotOf{4, 1, 3};
    auto slot = [&](int number) { return board.Node("Formula/Drop" + std::to_string(std::find(slotOf.begin(), slotOf.end(), number) - slotOf.begin())); };
    // Read before the first drag, since it is the place the card has to be back at afterwards.
    const glm::vec3 home = cards[1]->GetNode()->Position();
    // The card is dragged onto the very number it fits, so only its turn in the column can be the
    // reason it is turned down.
    board.Drag(Plate(cards[1]), slot(cards[1]->Number()));
    EXPECT_EQ(cards[1]->GetNode()->Position(), home) << "the second card waits for the first";
    EXPECT_EQ(misses.count, 0);

    // Picks a number the top card does not fit, whichever card came first: a 4 goes to the 1, and
    // a 1 or a 3 goes to the 4.
    const int wrongNumber = cards[0]->Number() == 4 ? 1 : 4;
    board.Drag(Plate(cards[0]), slot(wrongNumber));
    EXPECT_EQ(misses.count, 1);
    // Starts again with the card that was just dropped wrongly, so it also proves that a miss
    // leaves the card usable. Going in column order matters, because each card is free only after
    // the one above it.
    for (DraggableNumberSpriteCard* card : cards) board.Drag(Plate(card), slot(card->Number()));
    board.Finale();
    // Still the one miss from before: none of the three right drops may add another.
    EXPECT_EQ(misses.count, 1);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    DraggableNumberSpriteCard* left = CardOf(cards, 4);
    ASSERT_EQ(left->SpriteButtons().size(), 4u);
    EXPECT_EQ(left->SpriteButtons()[0]->GetNode()->Parent(), board.Node("Gathered"));
    // With 1 taken from 4 the last picture, index 3, shrinks to nothing, and index 2 is the last
    // one that has to stay.
    EXPECT_NEAR(left->SpriteButtons()[3]->ScaleBase()->LocalScale().x, 0.0f, 1e-3f) << "the one taken away is gone";
    EXPECT_GT(left->SpriteButtons()[2]->ScaleBase()->LocalScale().x, 0.1f) << "the rest stay";
}

// Two cards of the same count fit either of the two numbers they show.
TEST(NumberSubtractFormula3, EqualNumbersFitEitherPlace) {
    // Task 8 is 8 - 4 = 4, so two cards carry a 4 and two places accept it.
    FormulaBoard board;
    Misses misses;
    F3* f3 = board.Make<F3>("NumberSubtractFormula3");
    auto setup = f3->SetupAsync(board.Data(8));
    board.Await(setup);
    const std::vector<DraggableNumberSpriteCard*> cards = f3->NumberCards();
    // Each four goes to the result first, whichever card it is; the other one then takes the middle.
    std::vector<const char*> fours{"Formula/Drop2", "Formula/Drop1"};
    size_t nextFour = 0;
    // Only the chosen side of the conditional is evaluated, so nextFour moves on for a four and
    // not for the 8. Cards in the order 4, 8, 4 go to Drop2, Drop0 and Drop1.
    for (DraggableNumberSpriteCard* card : cards) board.Drag(Plate(card), board.Node(card->Number() == 8 ? "Formula/Drop0" : fours[nextFour++]));
    board.Finale();
    EXPECT_EQ(misses.count, 0);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

// The hand shows the drag only in the first task of missions 1 to 5.
TEST(NumberSubtractFormula3, TheHandShowsOnlyInTheFirstTaskOfTheFirstMissions) {
    // The cases stand on both sides of each limit: mission 5 against mission 6 for the first task,
    // and task 1 against task 2 within mission 1.
    struct Case { int taskNumber, mission; bool shown; };
    for (const Case& c : {Case{1, 1, true}, Case{1, 5, true}, Case{2, 1, false}, Case{1, 6, false}}) {
        FormulaBoard board;
        F3* f3 = board.Make<F3>("NumberSubtractFormula3");
        auto setup = f3->SetupAsync(board.Data(1, c.taskNumber, c.mission));
        board.Await(setup);
        // Gives the hand time to start, and in the cases without a hand shows that it does not
        // start late either.
        board.engine.Step(90);
        EXPECT_EQ(board.Node("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), c.shown) << c.taskNumber << " " << c.mission;
    }
}

// Works on a copy and lets choices be compared without regard to their order.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The wrong choices are neighbours of the result within 1 to 9, never 0: fewer buttons only when
// the result leaves fewer.
TEST(NumberSubtractFormula4, ChoicesAreTheResultsNeighboursWithinOneToNine) {
    // The wrong numbers lie at most 2 away from the result. For 1 the neighbours 0 and -1 drop out
    // and leave 2 and 3; for 10 only 8 and 9 are left; for 11 only 9 is, so there are two choices.
    // The result itself is included even when it lies outside 1 to 9, as with 0, 10 and 11.
    struct Case { int result; std::vector<int> choices; };
    for (const Case& c : {Case{0, {0, 1, 2}}, Case{1, {1, 2, 3}}, Case{9, {7, 8, 9}}, Case{10, {8, 9, 10}}, Case{11, {9, 11}}})
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Sorted(F4::CreateChoiceNumbers(c.result)), c.choices) << c.result;
    // The result 5 has four possible neighbours, 3, 4, 6 and 7, for two places, so the set can
    // differ from draw to draw. The test therefore repeats the draw and checks what holds for any
    // of them: three numbers, 5 exactly once, and none further away than 2.
    for (int k = 0; k < 20; ++k) {
        const std::vector<int> choices = F4::CreateChoiceNumbers(5);
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), 5), 1);
        for (int n : choices) EXPECT_TRUE(n >= 3 && n <= 7) << n;
    }
}

TEST(NumberSubtractFormula4, AWrongButtonIsAMissAndTheRightOneShowsTheResultInRed) {
    FormulaBoard board;
    F4* f4 = board.Make<F4>("NumberSubtractFormula4");
    auto setup = f4->SetupAsync(board.Data(4));
    board.Await(setup);
    EXPECT_EQ(board.host.title.text, board.row->Title().text);
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.Node("Board/LeftPictures")).size(), 3u);
    const std::vector<NumberButton*> buttons = Shown<NumberButton>(board.root);
    ASSERT_EQ(buttons.size(), 3u);
    // The result of this task is 1, so the buttons offer 1, 2 and 3. The right one is found by its
    // number, as its place is not fixed.
    NumberButton* right = AdditionCoreTest::ButtonShowing(board.root, 1);
    // Takes the first button unless that is the right one, and then the second.
    NumberButton* wrong = buttons[0] == right ? buttons[1] : buttons[0];
    board.Tap(wrong->GetNode());
    // The second tap on the same wrong button has to count again, so a miss must not disable it.
    board.Tap(wrong->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(board.Text("Board/FormulaBase/Formula/Question"), "?") << "a miss leaves the question";
    board.Tap(right->GetNode());
    board.Finale();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(board.Text("Board/FormulaBase/Formula/Question"), "1");
    // The same number of pictures was counted under LeftPictures before the answer, so none may be
    // lost on the way.
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.Node("Board/CorrectPictures")).size(), 3u) << "the pictures gather";
}

}  // namespace
