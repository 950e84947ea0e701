// The two-digit place-value works: the load check refuses rows a screen cannot play, naming the row;
// the card work never asks two equal digits; the dot screen counts its dots in tens and then in ones
// after the right number and empties the keypad after a wrong one; the card screen takes its two
// digits in either order and keeps a placed card.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Master/Generated/Scripts/Runtime/WorkNumberTwoDigit1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/Common/NumberTwoDigitProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit1/NumberTwoDigit1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit2/NumberTwoDigit2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit3/NumberTwoDigit3Controller.h"

namespace {

using namespace MyProject;
using NumberTwoDigit::DigitRule;

// One row put to the load check: its candidate digits, the rule of the screen that would play it,
// and a part of the message a refusal must carry. The same digits can pass one rule and fail the
// other: a 0 among the ones is fine for the keypad and refused for the cards.
struct Case {
    const char* what;
    std::vector<int> tens;
    std::vector<int> ones;
    DigitRule rule;
    const char* fault;  // nullptr: accepted
};

// The keypad rule takes digits 0 to 9 but refuses a row where both places may be 0, so {0} with
// {3, 9} passes and {0, 1} with {0, 2} does not. The cards rule takes 1 to 9 and wants a different
// ones digit for each tens digit: {2, 5} with {5} is refused because a drawn 5 would leave no
// ones, even though 2 with 5 could be played.
TEST(NumberTwoDigitRows, TheLoadCheckRefusesRowsAScreenCannotPlay) {
    const std::vector<Case> cases{
        {"keypad, whole tens", {1, 2}, {0, 5}, DigitRule::Keypad, nullptr},
        {"keypad, no tens", {0}, {3, 9}, DigitRule::Keypad, nullptr},
        {"keypad, may ask 0", {0, 1}, {0, 2}, DigitRule::Keypad, "may ask 0"},
        {"keypad, no tens digit", {}, {1}, DigitRule::Keypad, "has no tens digit"},
        {"keypad, no ones digit", {1}, {}, DigitRule::Keypad, "has no ones digit"},
        {"keypad, ten ones", {1}, {10}, DigitRule::Keypad, "ones digit 10, outside 0 to 9"},
        {"cards, two different", {3}, {3, 4}, DigitRule::Cards, nullptr},
        {"cards, a 0", {1}, {0, 2}, DigitRule::Cards, "ones digit 0, outside 1 to 9"},
        {"cards, tens 0", {0, 1}, {2}, DigitRule::Cards, "tens digit 0, outside 1 to 9"},
        {"cards, only the same", {2, 5}, {5}, DigitRule::Cards, "no ones digit other than the tens digit 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row under test stands second, behind one that both rules accept (1 ten, 2 ones). A
        // refusal therefore has to name index 1, counted from 0, and task id 9; a check that
        // always named the first row would be caught.
        const std::vector<WorkNumberTwoDigit1Master> rows{WorkNumberTwoDigit1Master(1, {1}, {2}), WorkNumberTwoDigit1Master(9, c.tens, c.ones)};
        if (!c.fault) {
            EXPECT_NO_THROW(NumberTwoDigit::CheckRows("Master/t", rows, c.rule));
            continue;
        }
        try {
            NumberTwoDigit::CheckRows("Master/t", rows, c.rule);
            // Reached only when the check returns without throwing. The failure does not end the
            // test, so the cases after it still run.
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Master/t: row 1 (task id 9)"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

TEST(NumberTwoDigitRows, EveryShippedTaskHasARowItsScreenAccepts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Each rule is read from the controller's own constant, so a screen that changes its rule has
    // its shipped rows checked against the new one.
    const std::vector<std::pair<const char*, DigitRule>> works{{"number_two_digit_1", NumberTwoDigit::NumberTwoDigit1::NumberTwoDigit1Controller::DIGIT_RULE},
                                                               {"number_two_digit_2", NumberTwoDigit::NumberTwoDigit2::NumberTwoDigit2Controller::DIGIT_RULE},
                                                               {"number_two_digit_3", NumberTwoDigit::NumberTwoDigit3::NumberTwoDigit3Controller::DIGIT_RULE}};
    for (const auto& [workId, rule] : works) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const std::string& path = shipped.Row().TablePath("tasks");
        const auto table = WorkNumberTwoDigit1Master::LoadTableObject(path);
        EXPECT_NO_THROW(NumberTwoDigit::CheckRows(path, table->All(), rule));
        std::set<int> ids;
        for (const auto& row : table->All()) ids.insert(row.TaskId());
        // Every id from 1 to 50 needs a row. At five tasks to a mission, as Open counts them, that
        // is ten missions.
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
    }
}

// The ones are drawn without the tens digit, however the scene's pickers stand.
TEST(NumberTwoDigitDraw, TheCardWorkNeverAsksTwoEqualDigits) {
    // The engine has to exist before the signal is sent, because the pickers' memory lives on it
    // and the signal renews that memory.
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    // Both places share the candidates 2 and 3, so equal digits would turn up if the ones were
    // drawn freely. With the tens digit left out, 2 can only be followed by 3 and 3 only by 2.
    const WorkNumberTwoDigit1Master row(1, {2, 3}, {2, 3});
    std::set<int> numbers;
    for (int k = 0; k < 40; ++k) {
        const NumberTwoDigit::Problem problem = NumberTwoDigit::Draw(row, DigitRule::Cards);
        EXPECT_NE(problem.tens, problem.ones);
        numbers.insert(problem.Number());
    }
    // Both numbers must have come up, so a draw that always returned 23 fails too. Forty draws
    // from two candidates also run far past the point where the picker has handed out each value
    // once.
    EXPECT_EQ(numbers, (std::set<int>{23, 32}));
}

// Each scene picker hands out the value wanted next: every other candidate is drawn first.
void Preset(int tens, const std::vector<int>& tensCandidates, int ones, const std::vector<int>& onesCandidates) {
    // The renewal comes first, since it would wipe out the values used up below. For the same
    // reason the tests call this before Open, whose setup draws the problem. The candidate lists
    // must match the task's row: a candidate left out here could still be drawn in place of the
    // wanted digit.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    for (int t : tensCandidates)
        if (t != tens) UsedValuesStatic::Get(std::vector<int>{t});
    // The ones have a picker of their own, so using up a 3 here does not take the 3 away from the
    // tens.
    for (int o : onesCandidates)
        if (o != ones) UsedValuesStatic2::Get(std::vector<int>{o});
}

// Builds the named screen on the board, sets it up for one task of the shipped work and returns
// once the setup is done. It returns nullptr when the board cannot make the screen, so callers
// assert on the result before touching anything on it.
template <class Controller>
Controller* Open(AdditionCoreTest::Board& board, const std::string& name, const TestSupport::ShippedWorkRow& work, int taskId) {
    auto* controller = board.Make<Controller>("Work/Common/NumberTwoDigit/" + name);
    if (!controller) return nullptr;
    // Mission and place both follow from the task id, five tasks to a mission and both counted
    // from 1. Task 13 gives 12 / 5 + 1 = mission 3 and 12 % 5 + 1 = place 3; task 33 gives mission
    // 7, place 3.
    auto setup = controller->SetupAsync(work.Attach(WorkMixPatternSetupData(&board.host, WorkId(work.Row().Id()), MissionNumber((taskId - 1) / 5 + 1),
                                                                            taskId, (taskId - 1) % 5 + 1, false, false)));
    board.Await(setup);
    board.Seconds(0.5f);
    return controller;
}

// Taps the number's decimal digits from left to right, without a leading zero: 50 is two taps, 5
// is one. The number must not be negative, as a minus sign has no button.
void Type(AdditionCoreTest::Board& board, int number) {
    auto* keypad = board.root->GetComponentInChildren<NumberKeypad>();
    for (char c : std::to_string(number)) {
        const int digit = c - '0';
        // The number buttons are indexed from 0, so digit 7 is button 6; 0 has a button of its
        // own.
        board.Tap(digit == 0 ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(digit - 1)->GetNode());
    }
}

// The tests expect as many dots as the digit says: for 34, three under Tens and four under Ones;
// for 70, none under Ones.
std::vector<Platform::SpriteRenderer*> Dots(AdditionCoreTest::Board& board, const char* parent) {
    return AdditionCoreTest::Shown<Platform::SpriteRenderer>(board.root->Find(parent));
}

// Reads the count beside each dot, in the order of the dots given. A label that is not active
// gives an empty string whatever text it holds, so a count is reported only once it is shown.
std::vector<std::string> Counts(const std::vector<Platform::SpriteRenderer*>& dots) {
    std::vector<std::string> out;
    for (Platform::SpriteRenderer* dot : dots) {
        // The search has to include inactive children, because the label is still hidden before
        // the right answer.
        Platform::Node* number = dot->GetNode()->GetComponentInChildren<CorrectNumberEffect>(true)->GetNode();
        out.push_back(number->ActiveInHierarchy() ? number->GetComponent<Platform::TextMesh>()->text() : "");
    }
    return out;
}

// Task 13 draws its tens from 2 and 3 and its ones from 0 to 9: 3 and 4 here.
TEST(NumberTwoDigitScreens, TheDotsAreTypedAsTheirNumberAndThenCountedInTensAndOnes) {
    AdditionCoreTest::Board board;
    const TestSupport::ShippedWorkRow work("number_two_digit_1");
    Preset(3, {2, 3}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_NE((Open<NumberTwoDigit::NumberTwoDigit1::NumberTwoDigit1Controller>(board, "NumberTwoDigit1", work, 13)), nullptr);
    EXPECT_EQ(board.host.title.text, work.Title({}).text);
    ASSERT_EQ(Dots(board, "Tens").size(), 3u);
    ASSERT_EQ(Dots(board, "Ones").size(), 4u);
    EXPECT_EQ(Counts(Dots(board, "Tens")), (std::vector<std::string>{"", "", ""})) << "no count before the answer";

    // The right digits the wrong way round, so the order of the two places matters. No confirming
    // key is tapped: the second digit completes the entry and has it judged.
    Type(board, 43);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // This time passes before the keypad is read and before 34 is typed, so the new digits start
    // from an empty entry instead of following 43.
    board.Seconds(2.0f);
    auto* keypad = board.root->GetComponentInChildren<NumberKeypad>();
    EXPECT_EQ(keypad->CurrentNumber(), 0) << "a wrong number is emptied from the keypad";

    Type(board, 34);
    // Long enough for all seven counts, three tens and four ones, to have appeared.
    board.Seconds(6.0f);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Counts(Dots(board, "Tens")), (std::vector<std::string>{"10", "20", "30"}));
    // The ones start again from 1; they do not carry on from 30.
    EXPECT_EQ(Counts(Dots(board, "Ones")), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Task 33 draws its tens from 6 and 7: seven dots lie in a row of five and a row of two.
TEST(NumberTwoDigitScreens, SevenTensFillARowOfFiveAndARowOfTwo) {
    AdditionCoreTest::Board board;
    const TestSupport::ShippedWorkRow work("number_two_digit_1");
    Preset(7, {6, 7}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_NE((Open<NumberTwoDigit::NumberTwoDigit1::NumberTwoDigit1Controller>(board, "NumberTwoDigit1", work, 33)), nullptr);
    // Dots are grouped by their exact height, so the dots of one row must share the very same y.
    // The map sorts by y upwards, which makes its last entry the top row.
    std::map<float, int> rows;
    for (Platform::SpriteRenderer* dot : Dots(board, "Tens")) ++rows[dot->GetNode()->LocalPosition().y];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.rbegin()->second, 5) << "the top row";
    EXPECT_EQ(rows.begin()->second, 2);
    EXPECT_TRUE(Dots(board, "Ones").empty());
}

// The sentence gives the tens and the ones; the number made of them is the right entry.
TEST(NumberTwoDigitScreens, TheSentenceGivesTheTensAndTheOnes) {
    AdditionCoreTest::Board board;
    const TestSupport::ShippedWorkRow work("number_two_digit_2");
    Preset(5, {4, 5}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_NE((Open<NumberTwoDigit::NumberTwoDigit2::NumberTwoDigit2Controller>(board, "NumberTwoDigit2", work, 21)), nullptr);
    const std::string message = board.root->Find("Message")->GetComponent<Platform::TextMesh>()->text();
    EXPECT_NE(message.find("5"), std::string::npos) << message;
    EXPECT_NE(message.find("0"), std::string::npos) << message;
    Type(board, 5);
    EXPECT_TRUE(board.host.answers.empty()) << "the keypad waits for the second digit";
    Type(board, 5);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "55 is not 5 tens and 0 ones";
    board.Seconds(2.0f);
    // This ends on the zero button, which the other keypad tests never tap.
    Type(board, 50);
    board.Seconds(2.0f);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

// Task 1 draws 1 ten and its row's ones: 14 here. The ones card on the tens slot is a miss; the ones
// first and then the tens end the task, and a placed card stays where it is.
TEST(NumberTwoDigitScreens, TheCardsGoInEitherOrderAndAPlacedCardStays) {
    AdditionCoreTest::Board board;
    WorkMiss::Enter(board.host);
    const TestSupport::ShippedWorkRow work("number_two_digit_3");
    // The candidates are read from the shipped table, so Preset uses up exactly what the screen
    // may draw. The 4 must be among the row's ones for 14 to come out.
    const auto table = WorkNumberTwoDigit1Master::LoadTableObject(work.Row().TablePath("tasks"));
    const auto task = std::find_if(table->All().begin(), table->All().end(), [](const WorkNumberTwoDigit1Master& row) { return row.TaskId() == 1; });
    ASSERT_NE(task, table->All().end());
    ASSERT_EQ(task->TensPlaceNumbers(), std::vector<int>{1});
    Preset(1, task->TensPlaceNumbers(), 4, task->OnesPlaceNumbers());
    ASSERT_NE((Open<NumberTwoDigit::NumberTwoDigit3::NumberTwoDigit3Controller>(board, "NumberTwoDigit3", work, 1)), nullptr);
    EXPECT_NE(board.root->Find("Message")->GetComponent<Platform::TextMesh>()->text().find("14"), std::string::npos);
    // Keyed by number, the map hands the cards back in ascending order for the comparison with 1
    // to 9, and lets the drags below pick a card by its digit.
    std::map<int, DraggableNumberCard*> cards;
    for (DraggableNumberCard* card : AdditionCoreTest::Shown<DraggableNumberCard>(board.root->Find("Cards"))) cards[card->Number()] = card;
    std::vector<int> numbers;
    for (const auto& [number, card] : cards) numbers.push_back(number);
    EXPECT_EQ(numbers, AdditionCoreTest::OneTo(9)) << "the cards 1 to 9, no 0";
    const auto drag = [&board](DraggableNumberCard* card, const char* slot) {
        Platform::UITestInput::DragTo(card->GetNode()->Find("Plate"), board.root->Find(slot), 10);
        board.Seconds(1.0f);
    };
    drag(cards[4], "Sentence/TensSlot");
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    drag(cards[4], "Sentence/OnesSlot");
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "one digit placed, one to go";
    // Taken after the drag's one second of running time, when the card has come to rest in its
    // slot.
    const glm::vec3 placed = cards[4]->GetNode()->Position();
    // The tens slot is still empty and 4 is wrong for it, so a card that could still move would
    // add a second miss. The final list of one false and one true shows that none was counted.
    drag(cards[4], "Sentence/TensSlot");
    EXPECT_EQ(cards[4]->GetNode()->Position(), placed) << "a placed card cannot be dragged again";
    drag(cards[1], "Sentence/TensSlot");
    board.Seconds(1.5f);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    WorkMiss::Leave(board.host);
}

}  // namespace
