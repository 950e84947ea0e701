// The picture-path maze headless in its host at 1920 x 1080, a 3 by 3 and a 5 by 5 task after their
// play-in; the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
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

TEST(AppleMaze1Shot, TheSmallestAndTheLargestGrid) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [mission, shot] : {std::tuple{1, "apple_maze_3x3.png"}, std::tuple{10, "apple_maze_5x5.png"}}) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("apple_maze_1"), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
