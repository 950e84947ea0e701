// The two-digit subtraction screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8
// view: each work set up on a task of mission 6 as its row draws it, shot, answered right and shot at the
// end of its show. Every picture stands inside the work area. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

using namespace RenderTest;

namespace {

using MyProject::WorkMixPatternSetupData;
using Board = AdditionCoreTest::HandwritingBoard;

// Shoot takes the template from the row's kind and drives the screen through the common pattern
// interface, so a test needs only the work's name and a way to answer it. Each answer reads the
// board itself, because these works are tapped, counted, written or joined by lines.
class NumberSubtractTwoDigitShot : public HeadlessRender {
protected:
    NumberSubtractTwoDigitShot() : HeadlessRender(960, 540) {}

    // May also be called from within an answer, to catch a moment between two taps.
    void Write(const std::string& name) {
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    // The work's row on its kind's template, set up on task 30; answer(board) answers it right.
    void Shoot(const std::string& work, const std::function<void(Board&)>& answer) {
        board = std::make_unique<Board>(&engine());
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        Board& b = *board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        row = std::make_unique<TestSupport::ShippedWorkRow>(work + "_1");
        // Row and template cannot drift apart here, since the row itself says which template it is
        // drawn on.
        auto* screen = b.Make<MyProject::IWorkMixPatternBase>(row->Row().Kind().templatePath);
        // Ends Shoot before the missing screen is used.
        ASSERT_NE(screen, nullptr);
        auto task = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&b.host, MyProject::WorkId(work), MyProject::MissionNumber(6), 30, 5, false, false)));
        b.Await(task);
        b.Seconds(2);
        Write(work + ".png");
        // Measured on the screen as set up, before the answer can move anything.
        TestSupport::ExpectPicturesInsideWorkArea(b.root);
        answer(b);
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        Write(work + "_answered.png");
        // An empty list fails here too, so a screen that never reported an answer does not pass on
        // its pictures alone.
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << work;
    }
    static int Shown(Board& b, const char* path) { return std::stoi(AdditionCoreTest::TextOf(b.root->Find(path)->GetComponent<Platform::TextBase>())); }
    // Drags from one panel's dot to the other's. A line that is not the last is followed by a
    // second's pause before the next drag; after the last one Shoot does the waiting.
    static void Line(Board& b, const char* from, const char* to, bool last) {
        Platform::UITestInput::DragTo(b.root->Find(std::string(from) + "/Dot"), b.root->Find(std::string(to) + "/Dot"), 10);
        if (!last) b.Seconds(1);
    }
    static MyProject::Particle3::TextPanel* Panel(Board& b, const char* path) { return b.root->Find(path)->GetComponent<MyProject::Particle3::TextPanel>(); }
    // The board goes first, then the row its screen was set up from, and the base class last.
    void TearDown() override {
        board.reset();
        row.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<TestSupport::ShippedWorkRow> row;
    std::unique_ptr<Board> board;
};

// Shot after the first minus, so the arrow has left the minuend.
TEST_F(NumberSubtractTwoDigitShot, BorrowingWithTheCounter) {
    Shoot("number_subtract_carry_down_1", [this](Board& b) {
        const int right = Shown(b, "Formula/Right");
        Platform::Node* minus = b.root->Find("Controls/MinusButton");
        // The loop makes all the taps but one and the last follows it, so the minus button is
        // tapped once for each unit of the right number: for 8, seven taps here and the eighth
        // below. A right number of 1 skips the loop, and with it the counting picture.
        for (int k = 1; k < right; ++k) {
            b.Tap(minus);
            if (k == 1) Write("number_subtract_carry_down_1_counting.png");
        }
        Platform::UITestInput::Tap(minus);
    });
}

TEST_F(NumberSubtractTwoDigitShot, WithinOneHundredWithButtons) {
    Shoot("number_subtract_up_to_hundred_2", [](Board& b) {
        // The button is looked up by the number it shows, so its place among the choices does not
        // matter: 58 and 23 lead to the one showing 35.
        MyProject::NumberButton* right = AdditionCoreTest::ButtonShowing(b.root, Shown(b, "Formula/Left") - Shown(b, "Formula/Right"));
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right->GetNode());
    });
}

// Here the numbers stand in a sentence on the writing board, and their difference is written by
// hand.
TEST_F(NumberSubtractTwoDigitShot, BorrowingTakeAwayWritten) {
    Shoot("number_subtract_carry_down_15", [](Board& b) { b.Write(Shown(b, "Board/Sentence/Left") - Shown(b, "Board/Sentence/Right")); });
}

TEST_F(NumberSubtractTwoDigitShot, TenFormulasJoinedToTheirDifferences) {
    Shoot("number_subtract_ten_new_1", [](Board& b) {
        // The panels themselves say which pairs belong together, so the test holds no formulas.
        // Each left panel is joined to the first right panel it accepts, then the inner loop
        // stops. Left/Panel2 is drawn last and so gets no pause after it.
        for (const char* left : {"Left/Panel1", "Left/Panel2"})
            for (const char* right : {"Right/Panel1", "Right/Panel2"})
                if (Panel(b, left)->CanConnect(Panel(b, right))) {
                    Line(b, left, right, std::string(left) == "Left/Panel2");
                    break;
                }
    });
}

TEST_F(NumberSubtractTwoDigitShot, WithinNineteenAnswerJoinedByALine) {
    Shoot("number_subtract_up_to_nineteen_8", [](Board& b) {
        // There is a single left panel, so whichever right panel accepts it receives the last
        // line, without a pause.
        for (const char* right : {"Right/Panel1", "Right/Panel2"})
            if (Panel(b, "Left/Panel")->CanConnect(Panel(b, right))) Line(b, "Left/Panel", right, true);
    });
}

}  // namespace
