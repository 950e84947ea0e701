// The place-word, place-counting drag and in-order-row works as the host scene shows them, 1920 x 1080
// headless: the first task of a mission of each. The frames go to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at.
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(NumberPositionShot, TheFirstTaskOfEachWork) {
    Platform::Log::SetEcho(false);
    // Mission 8 turns the front round; the grid has its words above and below at 3 x 3 and is largest in mission 10.
    const std::vector<std::pair<std::string, int>> shots{
        {"number_select_order_3", 1}, {"number_select_order_3", 8}, {"number_select_order_4", 1}, {"number_select_order_5", 8},
        {"number_select_order_7", 1}, {"number_select_order_7", 10}, {"number_select_order_8", 3}, {"number_select_order_8", 10},
        {"number_select_order_small_1", 10}, {"number_select_order_small_2", 10}};
    for (const auto& [workId, mission] : shots) {
        const std::string name = workId + "_m" + std::to_string(mission);
        SCOPED_TRACE(name);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_task.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
