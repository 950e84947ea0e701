// The place-word, place-counting drag and in-order-row works as the host scene shows them, 1920 x 1080
// headless: the first task of a mission of each. The frames go to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at.
#include <memory>
#include <string>
#include <utility>
#include <vector>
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
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/NumberSelectOrder7Controller.h"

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

// The line after the right drop, counted from the right up to the card.
TEST(NumberPositionShot, TheLineCountedAfterTheRightDrop) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_select_order_7"), MissionNumber(6))) << player.Failure();
    auto* screen = player.TaskRoot()->GetComponentInChildren<NumberSelectOrder7::NumberSelectOrder7Controller>();
    ASSERT_NE(screen, nullptr);
    Platform::UITestInput::DragTo(screen->Card()->GetNode(), screen->Panels()[static_cast<size_t>(screen->TargetIndex())]->GetNode()->Find("Drop"), 20);
    player.Step(60 * 3);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "number_select_order_7_m6_counted.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
