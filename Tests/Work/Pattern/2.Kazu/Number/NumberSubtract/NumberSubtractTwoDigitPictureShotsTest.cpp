// The two-digit picture and keypad subtraction screens as a child sees them, headless at 960 x 540 over
// the full 19.2 x 10.8 view: one work of each core set up on a task of mission 6 from its shipped row, and
// again after the right answer's show. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore10/NumberSubtractTwoDigitCore10Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore11/NumberSubtractTwoDigitCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore12/NumberSubtractTwoDigitCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore6/NumberSubtractTwoDigitCore6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore7/NumberSubtractTwoDigitCore7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore9/NumberSubtractTwoDigitCore9Controller.h"

using namespace RenderTest;

namespace {

using MyProject::WorkMixPatternSetupData;
namespace Cores = MyProject::NumberSubtractTwoDigitCore;
using Board = AdditionCoreTest::HandwritingBoard;

// Each test names a controller type, its template number, a work, the paths of the two shown
// numbers and a way of answering; Shoot runs the rest. The row and the board are members, so both
// outlive Shoot and are still there when TearDown begins.
class NumberSubtractTwoDigitPictureShot : public HeadlessRender {
protected:
    NumberSubtractTwoDigitPictureShot() : HeadlessRender(960, 540) {}

    // Steps the engine once more before the frame is taken, so that changes made since the last
    // step can reach the picture.
    void Write(const std::string& name) {
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    // The work's core set up on task 30 (mission 6) from its row and shot; answer(board, result) gives the
    // right answer, then the end of its show is shot.
    template <class Core>
    void Shoot(int core, const std::string& work, const char* left, const char* right, const std::function<void(Board&, int)>& answer) {
        board = std::make_unique<Board>(&engine());
        // The orthographic size is half the view's height: 5.4 gives 10.8 units, and at 960 to 540
        // the width comes to 19.2.
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        Board& b = *board;
        // Sent before the screen is made and set up, so whatever listens for a new work scene has
        // heard it before a problem is drawn.
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        // The number only completes the template's path, so 6 loads the one ending in Core6. It
        // must belong to the same screen as the Core type, which is given separately.
        auto* screen = b.Make<Core>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore" + std::to_string(core));
        // The row's name is the work's name with "_1" added, while the WorkId below takes the
        // work's name as it stands.
        row = std::make_unique<TestSupport::ShippedWorkRow>(work + "_1");
        WorkMixPatternSetupData data(&b.host, MyProject::WorkId(work), MyProject::MissionNumber(6), 30, 5, false, false);
        auto task = screen->SetupAsync(row->Attach(data));
        b.Await(task);
        b.Seconds(2);
        Write(work + ".png");
        // The answer comes from the numbers on the screen, not from the row, so it fits whichever
        // problem was drawn: 15 and 8 shown give 7. They are read after the first shot and before
        // anything is tapped.
        answer(b, Shown(b, left) - Shown(b, right));
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        Write(work + "_answered.png");
        // The whole list is compared, so no answer, a wrong one first or a second one after the
        // right one all fail.
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << work;
    }
    // std::stoi throws on a text that does not begin with a number, so an unfilled text stops the
    // test instead of passing for a value.
    static int Shown(Board& b, const char* path) { return std::stoi(AdditionCoreTest::TextOf(b.root->Find(path)->GetComponent<Platform::TextBase>())); }
    // With no button showing n, the assertion leaves only this helper; Shoot then goes on to its
    // own wait and check.
    static void TapButton(Board& b, int n) {
        MyProject::NumberButton* button = AdditionCoreTest::ButtonShowing(b.root, n);
        ASSERT_NE(button, nullptr) << n;
        Platform::UITestInput::Tap(button->GetNode());
    }
    // Taps the digits from left to right. NumberButton counts from the digit 1, so '7' is index 6,
    // and zero has a button of its own: 20 taps index 1, then the zero button. No further key is
    // tapped; Shoot waits for the answer after the last digit.
    static void Type(Board& b, int n) {
        auto* keypad = b.root->Find("Keypad")->GetComponentInChildren<MyProject::NumberKeypad>();
        for (char c : std::to_string(n)) {
            Platform::UITestInput::Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
            // The steps between taps keep two digits from arriving in the same frame, which
            // matters most when a digit repeats, as in 11.
            b.engine.Step(2);
        }
    }
    // The board was built on the fixture's engine, so it is let go before the base class tears
    // down.
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }

    // Members are destroyed in reverse order, so a board still held would go before the row its
    // screen was set up from.
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
    std::unique_ptr<Board> board;
};

TEST_F(NumberSubtractTwoDigitPictureShot, TakeAwayAndChooseWhatRemains) {
    Shoot<Cores::NumberSubtractTwoDigitCore6::NumberSubtractTwoDigitCore6Controller>(6, "number_subtract_up_to_nineteen_6", "Sentence/LeftNumber",
                                                                                     "Sentence/RightNumber", TapButton);
}

TEST_F(NumberSubtractTwoDigitPictureShot, PicturesUnderTheFormulaAndChoose) {
    Shoot<Cores::NumberSubtractTwoDigitCore7::NumberSubtractTwoDigitCore7Controller>(7, "number_subtract_carry_down_7", "Formula/Left", "Formula/Right",
                                                                                     TapButton);
}

TEST_F(NumberSubtractTwoDigitPictureShot, TakeAwayAndKeyInWhatRemains) {
    Shoot<Cores::NumberSubtractTwoDigitCore9::NumberSubtractTwoDigitCore9Controller>(9, "number_subtract_carry_down_9", "Sentence/LeftNumber",
                                                                                     "Sentence/RightNumber", Type);
}

TEST_F(NumberSubtractTwoDigitPictureShot, KeyInTheFormulasDifference) {
    Shoot<Cores::NumberSubtractTwoDigitCore10::NumberSubtractTwoDigitCore10Controller>(10, "number_subtract_up_to_hundred_10", "Formula/Left",
                                                                                       "Formula/Right", Type);
}

// The one work here whose own number differs from its template's: work 3 of its series is shown by
// core 11.
TEST_F(NumberSubtractTwoDigitPictureShot, HowManyFewerOfTwoKinds) {
    Shoot<Cores::NumberSubtractTwoDigitCore11::NumberSubtractTwoDigitCore11Controller>(11, "number_subtract_ten_new_3", "Sentence/LeftNumber",
                                                                                       "Sentence/RightNumber", TapButton);
}

// The formula lies on the writing board, hence the longer paths. The Write called here is the
// board's, which enters the number, not the fixture's, which saves a picture.
TEST_F(NumberSubtractTwoDigitPictureShot, NarrowPicturesUnderTheFormulaWrittenByHand) {
    Shoot<Cores::NumberSubtractTwoDigitCore12::NumberSubtractTwoDigitCore12Controller>(
        12, "number_subtract_carry_down_12", "Board/FormulaBase/Formula/Left", "Board/FormulaBase/Formula/Right", [](Board& b, int n) { b.Write(n); });
}

}  // namespace
