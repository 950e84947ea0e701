// The two-digit subtraction works on the line cores as a child sees them, headless at 960 x 540 over the
// full 19.2 x 10.8 view: a task of the last mission of each, set up by its row as the host hands it. The
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"

using namespace RenderTest;

namespace {

class NumberSubtractTwoDigitLineShot : public HeadlessRender {
protected:
    NumberSubtractTwoDigitLineShot() : HeadlessRender(960, 540) {}

    void Shoot(const std::string& workId) {
        board = std::make_unique<AdditionCoreTest::HandwritingBoard>(&engine());
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        row = std::make_unique<TestSupport::ShippedWorkRow>(workId + "_1");
        auto* core = board->Make<MyProject::IWorkMixPatternBase>(row->Row().Kind().templatePath);
        ASSERT_NE(core, nullptr);
        auto task = core->SetupAsync(row->Attach(MyProject::WorkMixPatternSetupData(&board->host, MyProject::WorkId(workId), MyProject::MissionNumber(10),
                                                                                    46, 1, false, false)));
        board->Await(task);
        board->Seconds(2);
        EXPECT_FALSE(board->host.title.text.empty()) << workId;
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (workId + ".png")).string());
    }
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<TestSupport::ShippedWorkRow> row;
    std::unique_ptr<AdditionCoreTest::HandwritingBoard> board;
};

TEST_F(NumberSubtractTwoDigitLineShot, Arrow) { Shoot("number_subtract_up_to_hundred_3"); }
TEST_F(NumberSubtractTwoDigitLineShot, Cards) { Shoot("number_subtract_carry_down_4"); }
TEST_F(NumberSubtractTwoDigitLineShot, Keypad) { Shoot("number_subtract_up_to_hundred_5"); }
TEST_F(NumberSubtractTwoDigitLineShot, HowMuchSmaller) { Shoot("number_subtract_carry_down_8"); }
TEST_F(NumberSubtractTwoDigitLineShot, HowMuchSmallerOnTheTens) { Shoot("number_subtract_up_to_hundred_8"); }
TEST_F(NumberSubtractTwoDigitLineShot, Written) { Shoot("number_subtract_ten_new_9"); }

}  // namespace
