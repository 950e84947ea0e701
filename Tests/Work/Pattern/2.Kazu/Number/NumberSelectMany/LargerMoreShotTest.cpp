// The larger-or-smaller and more-or-fewer works as the host scene shows them, 1920 x 1080 headless: the
// first task of missions 1 and 10 (the fewest and the most balloons, panels and pictures). The frames go
// to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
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

TEST(LargerMoreShot, FirstAndLastMissions) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_select_large_number_1", "number_select_large_number_2", "number_select_many_count_1", "number_select_many_count_2",
                               "number_select_many_count_3", "number_select_many_count_4"}) {
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            // The window comes before the engine, so the engine draws into it.
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
            player.Step(90);
            const std::string name = std::string(workId) + "_mission" + std::to_string(mission) + ".png";
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
