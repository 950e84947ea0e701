// The how-many-more works as the host scene shows them, 1920 x 1080 headless: the first task of their
// last mission (totals up to ten). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(NumberAdditionManyWorkShot, TheSentenceShowsATotalAboveItsLeftNumber) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_addition_many_2", "number_addition_many_3", "number_addition_many_4"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(60);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
        const std::string sentence = std::string(workId) == "number_addition_many_2" ? "Core/Sentence/" : "Core/Question/";
        const int total = WorkPlayerSupport::NumberShownAt(player.TaskRoot(), sentence + "Total");
        const int left = WorkPlayerSupport::NumberShownAt(player.TaskRoot(), sentence + "Left");
        EXPECT_GT(total, left) << "both parts are from 1";
        EXPECT_GE(left, 1);
        EXPECT_LE(total, 10);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
