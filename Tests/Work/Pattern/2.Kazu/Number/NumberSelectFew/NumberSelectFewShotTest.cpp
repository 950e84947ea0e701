// The order-by-count, select-by-count object and ordinal works as the host scene shows them, 1920 x 1080
// headless: the first task of each, and of its last mission. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder)
// to be looked at.
#include <memory>
#include <string>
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

TEST(NumberSelectFewShot, TheFirstTaskOfEachWorkAndOfItsLastMission) {
    Platform::Log::SetEcho(false);
    // Each work's first task, and the first of its last mission with the largest counts and rows.
    for (const char* id : {"number_select_order_few_1", "number_select_order_few_2", "number_select_number_object_1", "number_select_number_object_2",
                           "number_select_order_1"}) {
        for (int mission : {1, 10}) {
            const std::string workId = id;
            SCOPED_TRACE(workId + " mission " + std::to_string(mission));
            // The window comes before the engine, so the engine draws into it.
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
            player.Step(90);
            const std::string name = workId + (mission == 1 ? "_task.png" : "_mission10.png");
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
