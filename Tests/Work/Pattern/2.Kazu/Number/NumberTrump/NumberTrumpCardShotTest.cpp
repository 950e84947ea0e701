// The playing-card number and card order works as the host scene shows them, 1920 x 1080 headless: the
// first task of missions 1 and 8 (the longest rows) of each. The frames go to $MYPROJECT_WORK_SHOTS (else
// the test's data folder) to be looked at.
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

TEST(NumberTrumpCardShot, TheFirstTaskOfTwoMissionsOfEachWork) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_trump_1", "number_trump_2", "number_trump_3", "number_trump_4", "number_trump_5", "number_trump_order_1",
                               "number_trump_order_2", "number_trump_order_3"}) {
        for (int mission : {1, 8}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            // The window comes before the engine, so the engine draws into it.
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
            player.Step(90);
            const std::string name = std::string(workId) + "_m" + std::to_string(mission) + ".png";
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
