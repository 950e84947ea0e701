// The left-or-right screen: the picture stands in exactly one place, a press of the other side's button
// is a miss that leaves the task open, and the right one moves on. Headless
// shots of the start and the solved task go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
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
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace {

using namespace MyProject;

const char* const kWork = "wisdom_left_right_1";

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(WisdomLeftRight1Screen, ThePictureStandsInOnePlaceAndTheOtherSidesButtonIsAMiss) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(1))) << player.Failure();
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        SCOPED_TRACE(taskNumber);
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber); }, 6000, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const bool left = task->Find("Left")->ActiveSelf();
        const bool right = task->Find("Right")->ActiveSelf();
        ASSERT_NE(left, right) << "the picture stands in one place";
        player.Step(60);
        if (taskNumber == 1) Shoot(*window, std::string(kWork) + "_start");
        const int misses = player.MissCount();
        Platform::UITestInput::Tap(task->Find(right ? "LeftButton" : "RightButton"));
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == misses + 1; }, 600, "the miss")) << player.Failure();
        player.Step(60);
        EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
        Platform::UITestInput::Tap(task->Find(right ? "RightButton" : "LeftButton"));
        if (taskNumber == 1) {
            player.Step(20);
            Shoot(*window, std::string(kWork) + "_solved");
        }
        ASSERT_TRUE(player.WaitUntil([&] { return taskNumber == 5 || player.IsTaskReady(taskNumber + 1); }, 6000, "the next task")) << player.Failure();
    }
    EXPECT_EQ(player.MissCount(), 5);
    Platform::Log::SetEcho(true);
}

}  // namespace
