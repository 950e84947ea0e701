// The kana mazes headless in their host at 1920 x 1080, each traced from the start to the second road
// cell. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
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
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

namespace MyProject {
namespace {

TEST(CharacterMaze1Screenshot, EachMazeTracedToItsSecondRoadCell) {
    // The window is made before the players and lives through the whole loop, because each shot is
    // read back from its device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // Each pair is a work id and the name of the picture written for it, so no maze overwrites
    // another's shot.
    for (auto [workId, shot] : {std::pair{"character_maze_1", "kana_maze_traced.png"}, std::pair{"character_sample_maze_1", "sample_maze_traced.png"},
                                std::pair{"character_dakuon_handakuon_maze_1", "voiced_mark_maze_traced.png"},
                                std::pair{"character_name_find_maze_1", "name_find_maze_traced.png"},
                                std::pair{"character_name_empty_maze_1", "hole_maze_traced.png"}}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(60);
        Platform::Node* task = player.TaskRoot();
        // Both lookups go through types shared by all five works, so one body can trace them
        // without knowing the concrete controller.
        auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        auto* maze = task->GetComponentInChildren<MazeController>();
        ASSERT_NE(maze, nullptr);
        // Start, then the first two road cells: the road nodes after the start, in link order.
        MazeNode* start = core->StartNode();
        // Holds the pointer's position through the whole trace: each leg starts where the last one
        // ended, and the release happens there too.
        glm::vec2 at = Platform::UITestInput::ScreenPosition(start->GetNode());
        Platform::UITestInput::Press(at);
        player.Step(2);
        MazeNode* previous = nullptr;
        MazeNode* node = start;
        for (int k = 0; k < 2; ++k) {
            MazeNode* next = nullptr;
            // A cell counts as the next one when its fromStart is exactly one higher than the
            // current cell's, which keeps the walk from going back. Where the road forks, the
            // first such link is kept.
            for (MazeNode* n : node->Nexts())
                if (n != previous && n->fromStart == node->fromStart + 1) next = next ? next : n;
            ASSERT_NE(next, nullptr);
            const glm::vec2 from = at;
            const glm::vec2 to = Platform::UITestInput::ScreenPosition(next->GetNode());
            // The pointer covers each leg in eight equal moves with frames in between, from 1/8 of
            // the way to 8/8, which is the cell's centre. The maze thus sees a drag along the
            // road, not a jump.
            for (int i = 1; i <= 8; ++i) {
                at = from + (to - from) * (static_cast<float>(i) / 8.0f);
                Platform::UITestInput::MoveTo(at);
                player.Step(2);
            }
            // previous has to take the old cell before node moves on, or both would name the same
            // cell.
            previous = node;
            node = next;
        }
        player.Step(30);
        // Written while the press is still held, so the picture shows the trace in progress.
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
        Platform::UITestInput::Release(at);
        player.Step(2);
        // Read after the release, so a cursor that went back to the start on letting go would fail
        // here too.
        const glm::vec3 cursor = maze->Cursor->GetNode()->Position();
        EXPECT_GT(glm::distance(cursor, start->GetNode()->Position()), 1.0f) << "the cursor left the start along the road";
        // A picture cell the cursor entered reads its picture's whole name (the hole maze fills its hole).
        const auto pictureCells = task->GetComponentsInChildren<CharacterPictureMaze::MazeCell>();
        int entered = 0;
        for (auto* cell : pictureCells) {
            // Cells off the traced part have not reacted, so their names are not judged.
            if (!cell->IsHit()) continue;
            ++entered;
            EXPECT_TRUE(cell->Name() == cell->Picture()->Name() || cell->Name() == cell->Picture()->KatakanaName()) << cell->Name();
        }
        // Not every maze has picture cells. For one without, the list is empty and there is
        // nothing to count.
        if (!pictureCells.empty()) {
            EXPECT_GE(entered, 2) << "both road cells the cursor passed reacted";
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
