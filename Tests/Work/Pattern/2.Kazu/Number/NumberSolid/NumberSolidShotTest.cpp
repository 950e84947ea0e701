// The solid works as the host scene shows them, headless at the two window sizes of a 16:9 screen, with
// their solids spinning. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be
// looked at; the test checks that every panel shows its solid, drawn into its texture, over the plate.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The plate's colour: a pixel of it is no solid.
bool IsPlate(Platform::Color32 c) { return std::abs(c.r - 242) <= 4 && std::abs(c.g - 245) <= 4 && std::abs(c.b - 250) <= 4; }

TEST(NumberSolidShot, EveryPanelShowsItsSolidAtBothSizes) {
    Platform::Log::SetEcho(false);
    struct Work {
        const char* id;
        std::vector<const char*> panels;
    };
    const Work works[] = {{"number_solid_1", {"Sample", "Choice1", "Choice2"}},
                          {"number_solid_shadow_1", {"Sample", "Choice1", "Choice2"}},
                          {"number_solid_2", {"Choice1", "Choice2", "Choice3"}},
                          {"number_solid_3", {"Choice1", "Choice2"}}};
    for (const TestSupport::WindowSize& size : TestSupport::kSixteenByNine)
        for (const Work& work : works) {
            SCOPED_TRACE(std::string(work.id) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(size.width, size.height);
            ASSERT_TRUE(window);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            player.PlayAs({Platform::PointerDevice::Mouse, size.width, size.height});
            // Mission 4 spins its coloured solids (the silhouette work keeps still).
            ASSERT_TRUE(player.Open(WorkId(work.id), MissionNumber(4))) << player.Failure();
            player.Step(120);
            Platform::Node* task = player.TaskRoot();
            ASSERT_NE(task, nullptr);
            const Platform::Image frame = window->Device().ReadBackBuffer();
            Platform::Camera* camera = Platform::Camera::main();
            ASSERT_NE(camera, nullptr);
            for (const char* name : work.panels) {
                Platform::Node* panel = task->Find(name);
                ASSERT_NE(panel, nullptr) << name;
                const glm::vec3 centre = camera->WorldToScreenPoint(panel->Position());
                // A plate is 4.2 units or more across: 1.9 units right of its centre is still plate, beside the solid.
                const glm::vec3 side = camera->WorldToScreenPoint(panel->Position() + glm::vec3(1.9f, 0, 0));
                EXPECT_FALSE(IsPlate(frame.GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)))) << name << ": no solid drawn";
                EXPECT_TRUE(IsPlate(frame.GetPixel(static_cast<int>(side.x), static_cast<int>(side.y)))) << name << ": the plate beside the solid";
            }
            frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") /
                            (std::string(work.id) + "_" + std::to_string(size.width) + ".png")).string());
        }
}

}  // namespace
}  // namespace MyProject
