// The number memory work: the load check refuses rows the screen cannot play, naming the row; the
// digits never start with 0 and do not repeat within a work scene until the picker has run out; and on
// the screen the buttons take no tap before the memory button, a digit tapped out of turn is a miss,
// and the task ends only when every vanished digit is back.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMemory/Master/Generated/Scripts/Runtime/WorkNumberMemory1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMemory/Scripts/NumberMemory1/NumberMemory1Controller.h"

namespace {

using namespace MyProject;
using NumberMemory::NumberMemory1::NumberMemory1Controller;

// One row and what the load check must make of it. The fault is a fragment looked for inside the
// message, so a case spells out just its own part and the shared prefix is tested separately.
struct Case {
    const char* what;
    WorkNumberMemory1Master row;
    const char* fault;  // nullptr: accepted
};

// The cases sit on both sides of the limits: eight buttons pass and nine do not, a pause of 0
// passes and a negative one does not. The row with 0 and 5 asks for four digits, so a row may ask
// for more digits than it has numbers.
TEST(NumberMemoryRows, TheLoadCheckRefusesRowsTheScreenCannotPlay) {
    const std::vector<Case> cases{
        {"digits 1 to 4", WorkNumberMemory1Master(7, {1, 2, 3, 4}, 3, 0.5f), nullptr},
        {"0 among them", WorkNumberMemory1Master(7, {0, 5}, 4, 0.0f), nullptr},
        {"eight buttons", WorkNumberMemory1Master(7, {0, 1, 2, 3, 4, 5, 6, 7}, 4, 1.0f), nullptr},
        {"no digit", WorkNumberMemory1Master(7, {1, 2}, 0, 0.5f), "asks to remember 0 digits"},
        {"negative pause", WorkNumberMemory1Master(7, {1, 2}, 2, -0.5f), "negative pause"},
        {"no numbers", WorkNumberMemory1Master(7, {}, 2, 0.5f), "no number but 0"},
        {"only 0", WorkNumberMemory1Master(7, {0}, 2, 0.5f), "no number but 0"},
        {"a number twice", WorkNumberMemory1Master(7, {1, 2, 1}, 2, 0.5f), "shows 1 on two buttons"},
        {"no voice", WorkNumberMemory1Master(7, {1, 101}, 2, 0.5f), "shows 101, which has no voice"},
        {"nine buttons", WorkNumberMemory1Master(7, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 0.5f), "shows 9 buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tested row stands second, behind one that is accepted. The message must therefore
        // name row 1, counted from 0, and the check must not stop after the first row.
        const std::vector<WorkNumberMemory1Master> rows{WorkNumberMemory1Master(1, {1, 2}, 2, 0.5f), c.row};
        if (!c.fault) {
            EXPECT_NO_THROW(NumberMemory1Controller::CheckRows("Master/t", rows));
            continue;
        }
        // The message itself is examined, so the exception is caught by hand. The failure after
        // the call is reached just when nothing was thrown; an exception of another type leaves
        // the test body and fails the test there.
        try {
            NumberMemory1Controller::CheckRows("Master/t", rows);
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Master/t: row 1 (task id 7)"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

TEST(NumberMemoryRows, EveryShippedTaskHasARowTheScreenAccepts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow shipped("number_memory_1");
    const std::string& path = shipped.Row().TablePath("tasks");
    const auto table = WorkNumberMemory1Master::LoadTableObject(path);
    EXPECT_NO_THROW(NumberMemory1Controller::CheckRows(path, table->All()));
    std::set<int> ids;
    for (const auto& row : table->All()) ids.insert(row.TaskId());
    // The ids went into a set, so the order of the rows does not matter and a gap is reported by
    // its task number.
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "task " << id;
}

// One picker for every position: the first ten digits of a scene are the ten numbers, once each, and
// no row starts with 0 however the scenes fall.
TEST(NumberMemoryDigits, TheRowNeverStartsWithZeroAndRepeatsOnlyOnceThePickerHasRunOut) {
    Platform::Engine engine;
    // Ten numbers at four digits a row: three rows draw twelve, so the first ten make one full
    // round of the picker and the last two belong to the next.
    const WorkNumberMemory1Master row(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, 0.5f);
    for (int scene = 0; scene < 40; ++scene) {
        // The picker lives on between calls, so each scene has to start it afresh. Without the
        // signal the second scene would begin two digits into a round, and its first ten could
        // hold a number twice.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::vector<int> drawn;
        for (int task = 0; task < 3; ++task) {
            const std::vector<int> digits = NumberMemory1Controller::DrawDigits(row);
            ASSERT_EQ(digits.size(), 4u);
            EXPECT_NE(digits.front(), 0) << "scene " << scene << " task " << task;
            drawn.insert(drawn.end(), digits.begin(), digits.end());
        }
        // The size check on each row guarantees twelve drawn digits here, so taking ten stays
        // within the vector.
        std::vector<int> firstTen(drawn.begin(), drawn.begin() + 10);
        std::sort(firstTen.begin(), firstTen.end());
        // Sorting puts equal digits side by side. Ten different digits out of ten possible ones
        // means that each came once.
        EXPECT_EQ(std::adjacent_find(firstTen.begin(), firstTen.end()), firstTen.end()) << "a digit came again before all ten had come";
    }
}

// The screen of the first task (two digits from the buttons 1 to 4).
class NumberMemoryScreen : public ::testing::Test {
protected:
    // The signal goes out before the setup draws, so the picker is fresh and the two digits
    // differ. The digits are random, so the tests learn them from the labels; this must happen
    // before the memory button is tapped, since the labels then read "_", which stoi cannot
    // convert.
    void SetUp() override {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        controller = board.Make<NumberMemory1Controller>("Work/Common/NumberMemory/NumberMemory1");
        ASSERT_NE(controller, nullptr);
        auto setup = controller->SetupAsync(work.Attach(WorkMixPatternSetupData(&board.host, WorkId("number_memory_1"), MissionNumber(1), 1, 1, false, true)));
        board.Await(setup);
        board.Seconds(1.0f);
        digits.clear();
        for (Platform::TextMesh* label : Labels()) digits.push_back(std::stoi(label->text()));
    }
    std::vector<Platform::TextMesh*> Labels() {
        std::vector<Platform::TextMesh*> out;
        Platform::Node* parent = board.root->Find("Digits");
        // Texts nested deeper under the digits' parent are passed over, so one entry stands for
        // one digit. The tests take the entries in order from the left.
        for (Platform::TextMesh* text : AdditionCoreTest::Shown<Platform::TextMesh>(parent))
            if (text->GetNode()->Parent() == parent) out.push_back(text);
        return out;
    }
    std::vector<std::string> LabelTexts() {
        std::vector<std::string> out;
        for (Platform::TextMesh* label : Labels()) out.push_back(label->text());
        return out;
    }
    // Finds a button by the number it shows, not by its place. Inactive buttons are left out, so
    // this gives nullptr as long as the button base is hidden.
    Platform::Node* Button(int number) {
        for (NumberButton* button : board.root->Find("NumberButtonBase")->GetComponentsInChildren<NumberButton>(false))
            if (button->NumberText()->text() == std::to_string(number)) return button->GetNode();
        return nullptr;
    }
    // The second after the tap lets the digits vanish and the buttons grow to full size; the tests
    // check or tap them right afterwards.
    void Remembered() {
        board.Tap(board.root->Find("MemoryButtonBase/MemoryButton"));
        board.Seconds(1.0f);
    }

    AdditionCoreTest::Board board;
    TestSupport::ShippedWorkRow work{"number_memory_1"};
    // Points to a component on the board's screen, so it is valid no longer than the board.
    NumberMemory1Controller* controller = nullptr;
    std::vector<int> digits;
};

TEST_F(NumberMemoryScreen, TheButtonsTakeNoTapBeforeTheMemoryButton) {
    // The checks below index both digits, so a wrong count has to end the test here.
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(board.host.title.text, work.Title({}, "remember").text);
    EXPECT_FALSE(board.root->Find("NumberButtonBase")->ActiveSelf());
    std::vector<NumberButton*> buttons;
    // The base is still inactive, so the search includes inactive nodes and then asks each button
    // for its own flag, which a hidden parent does not change. That leaves the four buttons the
    // row uses.
    for (NumberButton* button : board.root->Find("NumberButtonBase")->GetComponentsInChildren<NumberButton>(true))
        if (button->GetNode()->ActiveSelf()) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 4u);
    for (NumberButton* button : buttons) EXPECT_EQ(button->GetNode()->LocalScale().x, 0.0f) << "a button shows before the digits have gone";
    // Hidden and without a click: a tap where a button stands reaches nothing.
    Platform::UITestInput::TapAt(Platform::UITestInput::ScreenPosition(buttons.front()->GetNode()));
    // Waiting gives a wrongly accepted tap time to reach the host, and shows that the digits do
    // not vanish on their own.
    board.Seconds(2.0f);
    EXPECT_TRUE(board.host.answers.empty());
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{std::to_string(digits[0]), std::to_string(digits[1])})) << "the digits stay up";

    Remembered();
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"_", "_"}));
    EXPECT_FALSE(board.root->Find("MemoryButtonBase")->ActiveSelf());
    EXPECT_TRUE(board.root->Find("NumberButtonBase")->ActiveSelf());
    EXPECT_EQ(board.host.title.text, work.Title({}, "recall").text);
    // The same buttons that stood at scale 0 must now be found by number and have their full size.
    for (int number : {1, 2, 3, 4}) {
        ASSERT_NE(Button(number), nullptr) << number;
        EXPECT_FLOAT_EQ(Button(number)->LocalScale().x, 1.0f) << number;
    }
}

TEST_F(NumberMemoryScreen, TheDigitsComeBackFromTheLeftAndTheLastEndsTheTask) {
    ASSERT_EQ(digits.size(), 2u);
    // With two equal digits, tapping the second one first would be a right tap, and the miss below
    // could not be tested.
    ASSERT_NE(digits[0], digits[1]) << "a fresh scene's picker gives two different digits";
    Remembered();
    // With the digits 3 and 1 the labels go from "_ _" through a miss on 1, which changes nothing,
    // to "3 _" after the 3 and "3 1" after the 1.
    board.Tap(Button(digits[1]));
    board.Seconds(0.5f);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "the second digit first is a miss";
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"_", "_"}));
    board.Tap(Button(digits[0]));
    board.Seconds(0.5f);
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{std::to_string(digits[0]), "_"}));
    EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "a right tap before the last only brings its digit back";
    board.Tap(Button(digits[1]));
    board.Seconds(0.5f);
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{std::to_string(digits[0]), std::to_string(digits[1])}));
    // The last digit is back within half a second, while the answer is looked for after this
    // further wait.
    board.Seconds(1.5f);
    // The early miss stays in the list and the finished task adds a single right answer after it.
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

}  // namespace
