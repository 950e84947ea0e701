// The keypad works as the host scene shows them, 1920 x 1080 headless: the first task of each, with
// the keypad on its world canvas inside the work area. The frames go to $MYPROJECT_WORK_SHOTS (else
// the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"

namespace MyProject {
namespace {

TEST(NumberAdditionKeypadWorkShot, TheKeypadIsDrawnOverTheWorkArea) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_addition_carry_up_41", "number_addition_carry_up_42", "number_addition_carry_up_43"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(60);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
        // Around the 5 key: its blue rim shows unless the keypad is hidden behind the work area's panel.
        auto* keypad = player.TaskRoot()->GetComponentInChildren<NumberKeypad>();
        ASSERT_NE(keypad, nullptr);
        const glm::vec3 key = Platform::Camera::main()->WorldToScreenPoint(keypad->NumberButton(4)->GetNode()->Position());
        int blue = 0;
        for (int dy = -60; dy <= 60; dy += 4)
            for (int dx = -60; dx <= 60; dx += 4) {
                const Platform::Color32 c = shot.GetPixel(static_cast<int>(key.x) + dx, static_cast<int>(key.y) + dy);
                blue += c.b > c.r + 60 ? 1 : 0;
            }
        EXPECT_GT(blue, 10) << "no blue key rim around the 5 key";
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
