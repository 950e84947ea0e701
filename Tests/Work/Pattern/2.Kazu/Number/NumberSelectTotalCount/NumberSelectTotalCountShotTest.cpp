// The total-count works as the host scene shows them, 1920 x 1080 headless: the first task of each, and
// the join-the-groups work after its right answer has gathered the groups. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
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

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(NumberSelectTotalCountShot, TheFirstTaskOfEachWork) {
    Platform::Log::SetEcho(false);
    for (int variant : {1, 2, 3, 4}) {
        const std::string workId = "number_select_total_count_" + std::to_string(variant);
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(90);
        Shoot(*window, workId + "_task");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
