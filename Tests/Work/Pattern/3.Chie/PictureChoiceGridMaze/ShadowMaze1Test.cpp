// The shadow maze: every cell shows a shadow, the road the sample's; the rows are checked, and one task
// is looked at on screen (written to $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/ShadowMaze1/ShadowMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = ShadowMaze1Controller;
using Pattern = WorkShadowMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

TEST(ShadowMaze1, APairWhoseShadowsCannotDifferIsRefusedNamingItsTask) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Pattern 2 names picture 4 for both sides. Road and other cells would then show one and the
    // same shadow, and the road could not be told from the rest.
    const Controller::PatternTable patterns({Pattern(1, "1", "2"), Pattern(2, "4", "4")});
    // Task 9 lists the sound pattern first, so the check must read on to the second one, and the
    // message must name task 9 and not task 1.
    const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, 2})});
    FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", "pattern 2: the same picture twice");
    // The faulty pattern stays in the table but no task uses it, and that must be accepted.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(ShadowMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_shadow_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_shadow_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // Validates the shipped tasks against the shipped patterns and grids in one go, so an edit to
    // one of these tables is checked against the other two.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_shadow_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("shadow_maze_1", rows->All());
}

// Compares sprite pointers cell by cell: road cells must hold the sample's sprite, the rest one
// other sprite common to them. Each cell's shadow is also checked for its colour and its shader.
TEST(ShadowMaze1Screen, TheRoadShowsTheSamplesShadowAndTheOtherCellsTheOtherPicturesShadow) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("shadow_maze_1", 1, "shadow_maze.png");
    ASSERT_NE(task, nullptr);
    const Platform::Sprite* sample = task->Find("Sample/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite().get();
    // With a null sample the comparison for the off-road cells would pass for whatever they show,
    // so the test stops here instead.
    ASSERT_NE(sample, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<ShadowMaze1::MazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    // Stays null until the first off-road cell has been seen; that cell has nothing to be compared
    // with yet.
    const Platform::Sprite* other = nullptr;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Platform::Sprite* shadow = cells[i]->m_shadowSpriteRenderer->sprite().get();
        // The cell has two renderers, the picture and the shadow over it. Both must hold the same
        // sprite, or the outline of the shadow would not fit what it covers.
        EXPECT_EQ(cells[i]->m_spriteRenderer->sprite().get(), shadow) << "the shadow covers its own picture, cell " << i;
        // Only the red channel is read, as a simple measure of darkness: 0.5 or more fails.
        EXPECT_LT(cells[i]->m_shadowSpriteRenderer->color().r, 0.5f) << "a shadow is dark";
        // A tint alone leaves the picture's own colours readable through the shadow.
        ASSERT_NE(cells[i]->m_shadowSpriteRenderer->material(), nullptr) << "a silhouette, cell " << i;
        // The shader is told by its name. The material has been checked for null just above,
        // because reading its shader would otherwise crash the run.
        EXPECT_EQ(cells[i]->m_shadowSpriteRenderer->material()->shader().Name(), "MyProject/LineDrawing");
        if (roadCells[i]) {
            EXPECT_EQ(shadow, sample) << "road cell " << i;
        } else {
            EXPECT_NE(shadow, sample) << "cell " << i;
            if (other) {
                EXPECT_EQ(shadow, other) << "one other picture for the task";
            }
            // Each off-road cell is compared with the one before it. A row of sprites A, A, B, B
            // therefore reports one failure, at the change, and none for the second B.
            other = shadow;
        }
    }
}

}  // namespace
}  // namespace MyProject
