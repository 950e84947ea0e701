// The subtraction screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view:
// each set up, and again after the right answer's show. The frames go to $MYPROJECT_WORK_SHOTS (else
// the test's data folder) to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/NumberSubtract1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/NumberSubtract2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew2/NumberSubtractFew2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew4/NumberSubtractFew4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore2/NumberSubtractCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore3/NumberSubtractCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore4/NumberSubtractCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore5/NumberSubtractCore5Controller.h"

using namespace RenderTest;

namespace {

using MyProject::WorkMixPatternSetupData;
using MyProject::WorkNumberSubtract1PatternMaster;

// Both shooting methods follow the same path: build a board on the fixture's engine, set the
// screen up, write a frame, give the right answer, write a second frame, then expect exactly one
// answer, a right one. They differ in how the answer is given, by strokes and the complete button
// or by tapping a number button.
class NumberSubtractShot : public HeadlessRender {
protected:
    NumberSubtractShot() : HeadlessRender(960, 540) {}

    // The row of the work last set up by ShootButtons, held so its tables outlive the task.
    std::unique_ptr<TestSupport::ShippedWorkRow> shippedRow;

    // The board is kept in the fixture because the screen has to stay alive after the method that
    // set it up returns. The reference is good until the next MakeBoard or TearDown.
    AdditionCoreTest::HandwritingBoard& MakeBoard() {
        board = std::make_unique<AdditionCoreTest::HandwritingBoard>(&engine());
        // The orthographic size is half the height of the view: 2 x 5.4 = 10.8 units high and, at
        // 960 x 540, 19.2 wide, which gives 50 pixels to a unit.
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        return *board;
    }
    void Write(const std::string& name) {
        // One step is run before the frame is taken, so that the picture shows what the latest
        // changes did to the scene.
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    // A handwritten screen of a shipped row: built, the number written (shot), then the right answer's
    // end (shot).
    template <class Screen>
    void ShootWritten(const char* rowId, const std::string& name, int number,
                      const std::function<Platform::Task<>(Screen*, const WorkMixPatternSetupData&)>& setup) {
        AdditionCoreTest::HandwritingBoard& b = MakeBoard();
        // Local to this method, unlike the row of ShootButtons; the setup, the strokes and the
        // answer are all played before it goes.
        const TestSupport::ShippedWorkRow work(rowId);
        Screen* screen = b.Make<Screen>(work.Row().Kind().templatePath);
        // The caller passes the setup as a function because the core screens take different
        // arguments after the common data: a problem row, a row with two more numbers, or three
        // plain numbers.
        auto task = setup(screen, work.Attach(b.Setup()));
        b.Await(task);
        // The strokes are made to fit the sheet found under the board's root, so this can only be
        // done once the screen is set up.
        MyProject::WorkPlayerSupport::DrawStrokes(b.engine, MyProject::DrawCharacterWorks::StrokesOnSheet(b.root, std::to_string(number)));
        Write(name + ".png");
        // Writing alone does not end the task here; the complete button is tapped to hand the
        // number in.
        Platform::UITestInput::Tap(b.Canvas()->GetNode()->Find("Root/CompleteButton"));
        // The limit keeps a screen that never answers from running on for ever. The result is not
        // looked at here, because the answer list, still empty in that case, fails the expectation
        // at the end.
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        // Written before the answers are compared, so a wrong or absent answer still leaves a
        // picture to look at.
        Write(name + "_answered.png");
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << name;
    }
    // The last task of a button screen of its own, with its largest first numbers; answered by its right
    // button. first and second name the two numbers' labels.
    template <class Screen>
    void ShootButtons(const char* templatePath, const std::string& name, const char* first, const char* second) {
        AdditionCoreTest::HandwritingBoard& b = MakeBoard();
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* screen = b.Make<Screen>(templatePath);
        // The name serves three ends: it is the work's id, the stem of the picture files and, with
        // "_1" added, the id under which a shipped row is looked up.
        WorkMixPatternSetupData data(&b.host, MyProject::WorkId(name), MyProject::MissionNumber(6), 30, 5, false, false);
        // A work that is a row gets its row, as the host hands it.
        shippedRow.reset();
        // FindShipped gives null for a work that has no shipped row; the member then stays empty
        // and the setup below gets the plain data.
        if (MyProject::WorkRows::FindShipped(name + "_1")) shippedRow = std::make_unique<TestSupport::ShippedWorkRow>(name + "_1");
        auto task = screen->SetupAsync(shippedRow ? shippedRow->Attach(data) : data);
        b.Await(task);
        // Lets the screen play on for two seconds after setup, so the first picture and the
        // numbers are taken from the same later state.
        b.Seconds(2);
        Write(name + ".png");
        // The task chooses the numbers, so they are read from the labels. The first must be the
        // larger: labels of 9 and 4 would make the button showing 5 the right one.
        const int a = std::stoi(AdditionCoreTest::TextOf(b.root->Find(first)->GetComponent<Platform::TextBase>()));
        const int c = std::stoi(AdditionCoreTest::TextOf(b.root->Find(second)->GetComponent<Platform::TextBase>()));
        MyProject::NumberButton* right = AdditionCoreTest::ButtonShowing(b.root, a - c);
        // A failed assertion returns from this method only. The tests call it as their last step,
        // so nothing goes on with a null button.
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right->GetNode());
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        Write(name + "_answered.png");
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    }
    void TearDown() override {
        // The board was built on the fixture's engine, so it has to go before the base class takes
        // its own things down. It also goes while shippedRow still stands, so the screen never
        // outlives the row's tables.
        board.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<AdditionCoreTest::HandwritingBoard> board;
    // 7 - 3 = 4: Core2 and Core3 set their screens up with this row and write 4, so a change to it
    // needs a change to the number they pass.
    WorkNumberSubtract1PatternMaster row{7, 3, 4};
};

TEST_F(NumberSubtractShot, Core2) {
    // The shipped row gives the template and the tables, while the problem comes from the
    // fixture's fixed row, so the picture shows the same subtraction in each run.
    ShootWritten<MyProject::NumberSubtractCore::NumberSubtractCore2::NumberSubtractCore2Controller>(
        "number_subtract_less_than_5_1", "number_subtract_core2", 4, [&](auto* core, const WorkMixPatternSetupData& data) {
            return core->SetupAsync(data, row, 1, 9);
        });
}

TEST_F(NumberSubtractShot, Core3) {
    // Takes the same fixed 7 - 3 as Core2, but this screen's setup needs nothing beyond the row.
    ShootWritten<MyProject::NumberSubtractCore::NumberSubtractCore3::NumberSubtractCore3Controller>(
        "number_subtract_few_5_1", "number_subtract_core3", 4,
        [&](auto* core, const WorkMixPatternSetupData& data) { return core->SetupAsync(data, row); });
}

// The largest groups the within-ten works show.
TEST_F(NumberSubtractShot, Core4) {
    // The subtraction is passed as three plain numbers, 9 - 6 = 3, and the 3 written as the answer
    // has to agree with them.
    ShootWritten<MyProject::NumberSubtractCore::NumberSubtractCore4::NumberSubtractCore4Controller>(
        "number_subtract_up_to_ten_4_1", "number_subtract_core4", 3,
        [&](auto* core, const WorkMixPatternSetupData& data) { return core->SetupAsync(data, 9, 6, 3); });
}

TEST_F(NumberSubtractShot, Core5) {
    // Uses the same 9, 6 and 3 as Core4 on another screen, so the two sets of pictures can be
    // compared.
    ShootWritten<MyProject::NumberSubtractCore::NumberSubtractCore5::NumberSubtractCore5Controller>(
        "number_subtract_up_to_ten_5_1", "number_subtract_core5", 3,
        [&](auto* core, const WorkMixPatternSetupData& data) { return core->SetupAsync(data, 9, 6, 3); });
}

TEST_F(NumberSubtractShot, PictureSubtraction) {
    ShootButtons<MyProject::NumberSubtract::NumberSubtract1Controller>("Work/Common/NumberSubtract/NumberSubtract1", "number_subtract_1",
                                                                       "Formula/First", "Formula/Second");
}

TEST_F(NumberSubtractShot, Difference) {
    // The numbers here are the counts of the two rows, and the difference is taken as first row
    // less second row.
    ShootButtons<MyProject::NumberSubtract2::NumberSubtract2Controller>("Work/Common/NumberSubtract/NumberSubtract2", "number_subtract_2",
                                                                        "FirstRow/Count", "SecondRow/Count");
}

TEST_F(NumberSubtractShot, HowManyFewer) {
    // The two numbers stand in a sentence on this screen, hence other label paths than on the
    // formula screens.
    ShootButtons<MyProject::NumberSubtractFew::NumberSubtractFew2::NumberSubtractFew2Controller>(
        "Work/Common/NumberSubtract/NumberSubtractFew2", "number_subtract_few_2", "Sentence/Left", "Sentence/Right");
}

TEST_F(NumberSubtractShot, HowMuchSmallerOnTheLine) {
    ShootButtons<MyProject::NumberSubtractFew::NumberSubtractFew4::NumberSubtractFew4Controller>(
        "Work/Common/NumberSubtract/NumberSubtractFew4", "number_subtract_few_4", "Formula/Left", "Formula/Right");
}

TEST_F(NumberSubtractShot, LessThanOnTheLine) {
    ShootButtons<MyProject::NumberSubtractLessThan::NumberSubtractLessThan2::NumberSubtractLessThan2Controller>(
        "Work/Common/NumberSubtract/NumberSubtractLessThan2", "number_subtract_less_than_2", "Formula/Left", "Formula/Right");
}

}  // namespace
