// The screens answered by a handwritten number as a child sees them, headless at 960 x 540 over the
// full 19.2 x 10.8 view: each with the number written before complete, and after the right answer's
// show. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit25/NumberAddition1Digit25Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit30/NumberAddition1Digit30Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore10/NumberAdditionCore10Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore15/NumberAdditionCore15Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore5/NumberAdditionCore5Controller.h"

using namespace RenderTest;

namespace {

using MyProject::NumberEffectSpeedType;
using MyProject::WorkMixPatternSetupData;
using MyProject::WorkNumberAddition1PatternMaster;

class NumberAdditionHandwritingShot : public HeadlessRender {
protected:
    NumberAdditionHandwritingShot() : HeadlessRender(960, 540) {}

    AdditionCoreTest::HandwritingBoard& MakeBoard() {
        board = std::make_unique<AdditionCoreTest::HandwritingBoard>(&engine());
        board->camera->SetOrthographicSize(5.4f);
        board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
        return *board;
    }
    void Write(const std::string& name) {
        engine().Step();
        Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    }
    // The screen built by setup, the number written (shot), then the right answer's end (shot).
    template <class Screen>
    void Shoot(const char* templatePath, const std::string& name, int number, const std::function<Platform::Task<>(Screen*, const WorkMixPatternSetupData&)>& setup) {
        AdditionCoreTest::HandwritingBoard& b = MakeBoard();
        Screen* screen = b.Make<Screen>(templatePath);
        auto task = setup(screen, b.Setup());
        b.Await(task);
        MyProject::WorkPlayerSupport::DrawStrokes(b.engine, MyProject::DrawCharacterWorks::StrokesOnSheet(b.root, std::to_string(number)));
        Write(name + ".png");
        Platform::UITestInput::Tap(b.Canvas()->GetNode()->Find("Root/CompleteButton"));
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 6'000);
        Write(name + "_answered.png");
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << name;
    }
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }

    std::unique_ptr<AdditionCoreTest::HandwritingBoard> board;
    WorkNumberAddition1PatternMaster row{3, 4};
    std::optional<TestSupport::ShippedWorkRow> work;
    std::optional<WorkMixPatternSetupData> attached;  // the set-up data with a row, kept while the screen sets up
};

TEST_F(NumberAdditionHandwritingShot, Layout5) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore5::NumberAdditionCore5Controller;
    Shoot<Core>("Work/Common/NumberAddition/NumberAdditionCore5", "number_addition_core5", 7,
                [&](Core* core, const WorkMixPatternSetupData& data) { return core->SetupAsync(data, row); });
}

TEST_F(NumberAdditionHandwritingShot, Layout10) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore10::NumberAdditionCore10Controller;
    // Layout 10 is a kind: its core takes the title from the row its host hands it (read once the board
    // has set the resources up, so the row stays the one the board reads).
    Shoot<Core>("Work/Common/NumberAddition/NumberAdditionCore10", "number_addition_core10", 4, [&](Core* core, const WorkMixPatternSetupData& data) {
        attached = work.emplace("number_addition_lack_5_1").Attach(data);
        return core->SetupAsync(*attached, row, NumberEffectSpeedType::DEFAULT);
    });
}

TEST_F(NumberAdditionHandwritingShot, Layout15) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore15::NumberAdditionCore15Controller;
    Shoot<Core>("Work/Common/NumberAddition/NumberAdditionCore15", "number_addition_core15", 4, [&](Core* core, const WorkMixPatternSetupData& data) {
        return core->SetupAsync(data, row, 7, 7, NumberEffectSpeedType::DEFAULT, 2);
    });
}

TEST_F(NumberAdditionHandwritingShot, Layout40) {
    using Core = MyProject::NumberAdditionCore::NumberAdditionCore40::NumberAdditionCore40Controller;
    Shoot<Core>("Work/Common/NumberAddition/NumberAdditionCore40", "number_addition_core40", 4,
                [&](Core* core, const WorkMixPatternSetupData& data) { return core->SetupAsync(data, row); });
}

TEST_F(NumberAdditionHandwritingShot, Screen25) {
    using Screen = MyProject::NumberAddition1Digit::NumberAddition1Digit25::NumberAddition1Digit25Controller;
    Shoot<Screen>("Work/Common/NumberAddition/NumberAddition1Digit25", "number_addition_1digit25", 7,
                  [&](Screen* screen, const WorkMixPatternSetupData& data) { return screen->SetupAsync(data, row); });
}

TEST_F(NumberAdditionHandwritingShot, Screen30) {
    using Screen = MyProject::NumberAddition1Digit::NumberAddition1Digit30::NumberAddition1Digit30Controller;
    Shoot<Screen>("Work/Common/NumberAddition/NumberAddition1Digit30", "number_addition_1digit30", 7,
                  [&](Screen* screen, const WorkMixPatternSetupData& data) { return screen->SetupAsync(data, row, 1); });
}

}  // namespace
