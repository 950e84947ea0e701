// The number mazes as the host scene shows them, 1920 x 1080 headless: the first task of their last
// mission (the largest grids and numbers). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCellBase.h"

namespace MyProject {
namespace {

TEST(NumberMazeWorkShot, EveryCellFitsAndTheMazeStaysOnTheScreen) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_maze_1"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(60);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
        const Platform::Camera* camera = Platform::Camera::main();
        const auto cells = player.TaskRoot()->GetComponentsInChildren<GridMazeCellBase>();
        ASSERT_GE(cells.size(), 6u);
        for (GridMazeCellBase* cell : cells) {
            if (auto* text = cell->GetNode()->GetComponentInChildren<Platform::TextMesh>()) {
                EXPECT_LE(text->preferredWidth(), text->rectSize().x) << text->text() << " is wider than its cell";
            }
            const glm::vec3 at = camera->WorldToScreenPoint(cell->GetNode()->Position());
            EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << "a cell off the screen";
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
