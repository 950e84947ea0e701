// The fruit tables as the host scene shows them, 1920 x 1080 headless: the first task of each, the build
// screen half built and solved, and a reading screen counting after its right answer. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/FruitTableFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

void Shot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(FruitTableShot, TheFirstTaskOfEachWork) {
    Platform::Log::SetEcho(false);
    for (int variant = 11; variant <= 15; ++variant) {
        const std::string workId = "number_table_" + std::to_string(variant);
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(120);
        Shot(*window, workId + "_task");
    }
    Platform::Log::SetEcho(true);
}

TEST(FruitTableShot, TheBuildScreenHalfBuiltAndAReadingScreenCounting) {
    Platform::Log::SetEcho(false);
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("number_table_11"), MissionNumber(10))) << player.Failure();
        player.Step(120);
        const std::array<int, 2> counts = FruitTableFinders::FieldCounts(player.TaskRoot());
        for (int k = 0; k < counts[0]; ++k) {
            Platform::UITestInput::Tap(player.TaskRoot()->Find("Table/Up0"));
            player.Step(4);
        }
        Platform::UITestInput::Tap(player.TaskRoot()->Find("Table/Up1"));
        player.Step(40);
        Shot(*window, "number_table_11_half_built");
        for (int k = 1; k < counts[1]; ++k) {
            Platform::UITestInput::Tap(player.TaskRoot()->Find("Table/Up1"));
            player.Step(4);
        }
        // The check a second after the last press, the hop and the fruits lined up in their two rows.
        player.Step(200);
        Shot(*window, "number_table_11_lined_up");
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("number_table_15"), MissionNumber(10))) << player.Failure();
        player.Step(120);
        Platform::Node* right = FruitTableFinders::Difference().right(player.TaskRoot());
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        player.Step(130);
        Shot(*window, "number_table_15_counting");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
