// The choose-the-view work in its host, headless at 1280 x 720: after each right pick the camera has
// turned to the arrow's side, and the stack's picture then shows the true view cell by cell: a cube's
// colour where the view has one, the sky where it is empty. Tasks are played until every side has been
// looked from; the frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeScreenBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/CubeStack.h"

namespace MyProject::DirectionCube::DirectionCube1 {
namespace {

glm::vec3 Rgb(Platform::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }

// Lit faces are darker, never of another hue: the pixel points the way the colour does.
bool ShowsColour(Platform::Color32 pixel, const Platform::Color& colour) {
    const glm::vec3 p = Rgb(pixel), c{colour.r, colour.g, colour.b};
    return glm::length(p) > 0.05f && glm::dot(glm::normalize(p), glm::normalize(c)) > 0.995f;
}

TEST(DirectionCubeShot, AfterTheTurnThePictureShowsTheTrueViewFromEverySide) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    std::array<bool, DIRECTION_COUNT> seen{};
    const auto finder = DirectionCubeWorks::PickView();
    // Missions 8 to 10: three layers on a 3 x 3 footprint, asked from every side.
    for (int mission = 0, played = 0; played < 40 && std::count(seen.begin(), seen.end(), true) < DIRECTION_COUNT; ++mission) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        player.PlayAs({Platform::PointerDevice::Mouse, 1280, 720});
        ASSERT_TRUE(player.Open(WorkId("direction_cube_1"), MissionNumber(8 + mission % 3))) << player.Failure();
        for (int t = 1; t <= 5; ++t, ++played) {
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(t); }, 3'000, "task ready"));
            Platform::Node* task = player.TaskRoot();
            const std::optional<DirectionCubeWorks::ShownView> shown = DirectionCubeWorks::StackView(task);
            ASSERT_TRUE(shown);
            SCOPED_TRACE("mission " + std::to_string(mission) + " task " + std::to_string(t) + " side " +
                         std::to_string(static_cast<int>(shown->direction)));
            Platform::Node* pivot = task->Find("Rig/CameraAxis");
            const glm::vec3 straight = DirectionCubeUtils::CAMERA_ROTATIONS[static_cast<size_t>(shown->direction)];
            Platform::UITestInput::Tap(finder.right(task));
            ASSERT_TRUE(player.WaitUntil([&] { return ScreenBoard::Apart(pivot->LocalEulerAngles().y, straight.y) < 0.05f &&
                                                      ScreenBoard::Apart(pivot->LocalEulerAngles().x, straight.x) < 0.05f; },
                                         600, "the turn to the arrow's side"));
            player.Step(2);
            const Platform::Image frame = window->Device().ReadBackBuffer();
            frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") /
                            ("direction_cube_side_" + std::to_string(static_cast<int>(shown->direction)) + ".png")).string());
            seen[static_cast<size_t>(shown->direction)] = true;

            // The picture: the render target laid over the image node, the camera's height 2 x its size in rig units.
            Platform::Node* image = task->Find("Picture/Image");
            const float size = task->Find("Rig/CameraAxis/Camera")->GetComponent<Platform::Camera>()->orthographicSize();
            const float unit = static_cast<float>(CubeStack::RENDER_HEIGHT) * image->LocalScale().y / (2.0f * size);
            const int width = shown->view.Width, height = shown->view.Height;
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c) {
                    const glm::vec3 at = image->Position() + glm::vec3((static_cast<float>(c) - static_cast<float>(width - 1) / 2.0f) * unit,
                                                                       (static_cast<float>(height - 1) / 2.0f - static_cast<float>(r)) * unit, 0.0f);
                    const glm::vec3 point = Platform::Camera::main()->WorldToScreenPoint(at);
                    const Platform::Color32 pixel = frame.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
                    const int v = shown->view.Cells[static_cast<size_t>(r * width + c)];
                    const Platform::Color sky{0.86f, 0.93f, 0.98f, 1.0f};
                    if (v == 0)
                        EXPECT_TRUE(ShowsColour(pixel, sky)) << "row " << r << " column " << c << ": sky expected";
                    else
                        EXPECT_TRUE(ShowsColour(pixel, shown->colors[static_cast<size_t>(v - 1)]))
                            << "row " << r << " column " << c << ": colour " << v << " expected, pixel " << int(pixel.r) << " " << int(pixel.g)
                            << " " << int(pixel.b);
                }
        }
    }
    for (int side = 0; side < DIRECTION_COUNT; ++side) EXPECT_TRUE(seen[static_cast<size_t>(side)]) << "side " << side << " never asked";
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject::DirectionCube::DirectionCube1
