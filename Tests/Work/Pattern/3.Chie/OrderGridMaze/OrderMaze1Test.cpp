// The order maze: the road shows the sample's two pictures in turn, the cells beside it other pictures;
// the rows are checked, and one task is looked at on screen (written to $MYPROJECT_WORK_SHOTS).
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderMaze1/OrderMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = OrderMaze1Controller;
using Pattern = WorkOrderMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

TEST(OrderMaze1, TheRoadAlternatesTheTwoFromTheStartAndOnlyCellsBesideItShowOthers) {
    // A road of five through 4 by 3; every other cell shares a side with it but the top right one.
    //   . . . .
    //   1 2 3 .
    //   . . 4 5
    const WorkGridMaze1PatternMaster grid(1, 4, 3, 4, 11, {0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 4, 5});
    // The numbers in the grid give the order of the road, from 1 at index 4 to 5 at index 11, the
    // two indexes passed before the list.
    const Pattern pattern(1, "first", "second", {"other"});
    // Odd steps of the road show "first" and even ones "second": steps 1, 2 and 3 sit at indexes
    // 4, 5 and 6, step 4 at 10 and step 5 at 11. Index 3 is left empty because its neighbours, 2
    // and 7, are both off the road, so an order picture may appear there.
    const std::vector<std::string> expected{"other", "other", "other", "", "first", "second", "first", "other", "other", "other", "second", "first"};
    // Drawn repeatedly because the cell at index 3 may come out as either order picture. The other
    // cells must come out the same in each draw.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<std::string> ids = Controller::CellPictureIds(grid, pattern);
        ASSERT_EQ(ids.size(), expected.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            if (expected[i].empty()) {
                EXPECT_TRUE(ids[i] == "first" || ids[i] == "second") << "cell " << i << " away from the road: " << ids[i];
            } else {
                EXPECT_EQ(ids[i], expected[i]) << "cell " << i;
            }
        }
    }
}

TEST(OrderMaze1, ARowThatCouldShowAnOrderPictureBesideTheRoadIsRefusedNamingIt) {
    // The refusal of pattern 4 depends on the picture catalogue, so the contents are set up before
    // the checks. Being declared first, they are also destroyed last.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Pattern 1 is the sound one; each of the others breaks a single rule. In pattern 3 the second
    // order picture, 103, is also among the others, so it could turn up beside the road.
    const Controller::PatternTable patterns({Pattern(1, "101", "103", {"102"}), Pattern(2, "101", "103", {}), Pattern(3, "101", "103", {"102", "103"}),
                                             Pattern(4, "101", "103", {"no-such-picture"}), Pattern(5, "101", "101", {"102"})});
    struct Case { int pattern; const char* why; };
    for (const Case& c : {Case{2, "pattern 2: no other picture"}, Case{3, "pattern 3: picture 103 of the order among the others"},
                          Case{4, "pattern 4: no catalogue picture no-such-picture"}, Case{5, "pattern 5: the same picture twice"}}) {
        // The sound pattern comes first both in the table and inside task 9. The refusal must
        // therefore come from looking past the first row and past the first pattern of a row, and
        // must name task 9, not task 1.
        const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, c.pattern})});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", c.why);
    }
    // The same pattern table, faulty entries included, passes when no task refers to them:
    // patterns are judged through the rows that use them.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(OrderMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_order_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_order_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // The tasks are checked together with the patterns and grids they refer to, so a change to one
    // of the three tables can make this fail.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_order_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("order_maze_1", rows->All());
}

// Reads the sample and the road from the screen and compares sprite pointers. Unlike
// ExpectRoadFollowsSample it also counts the arrow, and it leaves the cells beside the road to the
// CellPictureIds test above.
TEST(OrderMaze1Screen, TheSampleShowsTheOrderWithAnArrowAndTheRoadFollowsIt) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("order_maze_1", 1, "order_maze.png");
    ASSERT_NE(task, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    // The flags and the cells are read separately and joined by index below, so a difference in
    // count has to stop the test here.
    ASSERT_EQ(cells.size(), roadCells.size());
    // The sample: two pictures (the first on top) and one arrow between them; the hidden sources do not count.
    std::vector<Platform::SpriteRenderer*> order;
    int arrows = 0;
    // A renderer without a sprite is not skipped: it falls into the else branch and counts as a
    // picture, so an additional blank one breaks the count of two.
    for (Platform::SpriteRenderer* r : task->Find("Order")->GetComponentsInChildren<Platform::SpriteRenderer>()) {
        if (r->sprite() && r->sprite()->Name().find("arrow") != std::string::npos) ++arrows;
        else order.push_back(r);
    }
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(arrows, 1);
    if (order[0]->transform()->LocalPosition().y < order[1]->transform()->LocalPosition().y) std::swap(order[0], order[1]);
    std::set<const Platform::Sprite*> road;
    for (size_t i = 0; i < cells.size(); ++i)
        if (roadCells[i]) road.insert(cells[i]->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite().get());
    // A set knows neither order nor repeats, so this proves which pictures the road shows, not
    // that they take turns. The turns are covered by the expected list in the CellPictureIds test.
    EXPECT_EQ(road, (std::set<const Platform::Sprite*>{order[0]->sprite().get(), order[1]->sprite().get()})) << "the road shows the two and nothing else";
}

}  // namespace
}  // namespace MyProject
