#pragma once
#include <memory>
#include <string>
#include <gtest/gtest.h>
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
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"

// What the number maze screenshot tests share: the first task of a mission of a grid maze work as the
// host scene shows it, 1920 x 1080 headless, written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) as "<work id>_task.png"; every cell lies on the screen and every cell text fits its cell.
namespace MazeWorkShot {

inline void ExpectCellsFit(const char* workId, MyProject::MissionNumber mission, size_t minCells, bool cellsHaveText) {
    SCOPED_TRACE(workId);
    // The window comes before the engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = MyProject::DialogTest::HeadlessWindow(1920, 1080);
    MyProject::WorkPlayerSupport::WorkPlayer player(MyProject::TestWork::AllContents());
    ASSERT_TRUE(player.Open(MyProject::WorkId(workId), mission)) << player.Failure();
    player.Step(60);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
    const Platform::Camera* camera = Platform::Camera::main();
    const auto cells = player.TaskRoot()->GetComponentsInChildren<MyProject::GridMazeCellBase>();
    ASSERT_GE(cells.size(), minCells);
    for (MyProject::GridMazeCellBase* cell : cells) {
        auto* text = cell->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        if (cellsHaveText) {
            ASSERT_NE(text, nullptr);
        }
        if (text) {
            EXPECT_LE(text->preferredWidth(), text->rectSize().x) << text->text() << " is wider than its cell";
        }
        const glm::vec3 at = camera->WorldToScreenPoint(cell->GetNode()->Position());
        EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << "a cell off the screen";
    }
}

}  // namespace MazeWorkShot
