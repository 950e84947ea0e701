// The order maze of a pattern-picture directory: rows refused at load, the shipped rows, and one task
// on screen (written to $MYPROJECT_WORK_SHOTS): the road shows the sample's two in turn, the cells
// beside it only the directory's other pictures.
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderDirectoryMaze/OrderDirectoryMazeController.h"

namespace MyProject {
namespace {

using Controller = OrderMaze2Controller;
using Pattern = WorkOrderMaze2PatternMaster;
using Task = WorkTaskMazeMaster;

TEST(OrderMaze2, ADirectoryThatLeavesNoOtherPictureBesideTheRoadIsRefusedNamingIt) {
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    const Controller::PatternTable patterns({Pattern(1, "donuts", {"1", "6", "9"}), Pattern(2, "donuts", {"1", "6"}), Pattern(3, "donuts", {"1", "6", "1"})});
    struct Case { int pattern; const char* why; };
    for (const Case& c : {Case{2, "pattern 2: 2 pictures, 3 needed"}, Case{3, "pattern 3: picture 1 twice"}}) {
        const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, c.pattern})});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", c.why);
    }
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(OrderMaze2Content, EveryShippedRowPassesItsChecksItsPicturesExistAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_order_maze_2");
    const auto patterns = Pattern::LoadTableObject("Master/work_order_maze_2_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_order_maze_2", *patterns, *grids));
    for (const Pattern& pattern : *patterns)
        for (const std::string& path : SpritePathsOf(pattern))
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Resources::DefaultGeneratedRoot()) / path)) << path;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("order_maze_2", rows->All());
}

TEST(OrderMaze2Screen, TheRoadFollowsTheSampleAndTheCellsBesideItShowNeitherOfTheTwo) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("order_maze_2", 1, "order_maze_2.png");
    ASSERT_NE(task, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    std::vector<const Platform::Sprite*> order;
    for (Platform::SpriteRenderer* r : task->Find("Order")->GetComponentsInChildren<Platform::SpriteRenderer>())
        if (r->sprite() && r->sprite()->Name().find("arrow") == std::string::npos) order.push_back(r->sprite().get());
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0], order[1]);
    auto shown = [&](size_t i) { return cells[i]->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite().get(); };
    // The shown grid is the task's 3 by 2: a cell beside the road shares a side with a road cell.
    const int column = 3;
    std::set<const Platform::Sprite*> road;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (roadCells[i]) {
            road.insert(shown(i));
            continue;
        }
        const int c = static_cast<int>(i) % column, r = static_cast<int>(i) / column;
        bool beside = false;
        for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int nc = c + dc, nr = r + dr;
            const size_t n = static_cast<size_t>(nr * column + nc);
            if (nc >= 0 && nc < column && nr >= 0 && n < cells.size() && roadCells[n]) beside = true;
        }
        if (beside) {
            EXPECT_TRUE(shown(i) != order[0] && shown(i) != order[1]) << "cell " << i << " beside the road";
        }
    }
    EXPECT_EQ(road, (std::set<const Platform::Sprite*>(order.begin(), order.end()))) << "the road shows the two and nothing else";
}

}  // namespace
}  // namespace MyProject
