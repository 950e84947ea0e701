// The order maze of a pattern-picture directory: rows refused at load, the shipped rows, and one task
// on screen (written to $MYPROJECT_WORK_SHOTS): the road shows the sample's two in turn, the cells
// beside it only the directory's other pictures.
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/Pattern/3.Chie/OrderGridMaze/OrderDirectoryMazeScreen.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderDirectoryMaze/OrderDirectoryMazeController.h"

namespace MyProject {
namespace {

using Controller = OrderMaze2Controller;
using Pattern = WorkOrderMaze2PatternMaster;
using Task = WorkTaskMazeMaster;

// Runs without loaded contents or an engine: these refusals follow from the rows alone. Whether
// the pictures exist as files is left to the content test.
TEST(OrderMaze2, ADirectoryThatLeavesNoOtherPictureBesideTheRoadIsRefusedNamingIt) {
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Three different pictures are the least a pattern can have: two for the road and one for the
    // cells beside it. Pattern 2 is one short. Pattern 3 has three entries, but with "1" repeated
    // only two different pictures, so counting entries alone would let it through.
    const Controller::PatternTable patterns({Pattern(1, "donuts", {"1", "6", "9"}), Pattern(2, "donuts", {"1", "6"}), Pattern(3, "donuts", {"1", "6", "1"})});
    struct Case { int pattern; const char* why; };
    for (const Case& c : {Case{2, "pattern 2: 2 pictures, 3 needed"}, Case{3, "pattern 3: picture 1 twice"}}) {
        // Task 9 names the sound pattern 1 before the faulty one, so the check has to go through
        // the whole list of a row to find it.
        const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {1, c.pattern})});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ", c.why);
    }
    // Patterns 2 and 3 are still in the table here; unused by a task, they must not cause a
    // refusal.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(OrderMaze2Content, EveryShippedRowPassesItsChecksItsPicturesExistAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_order_maze_2");
    const auto patterns = Pattern::LoadTableObject("Master/work_order_maze_2_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_order_maze_2", *patterns, *grids));
    // Validate accepted a pattern above with no contents loaded, so its passing does not prove
    // that the files are there. Each path is therefore looked up on disk under the generated
    // resource root, and a missing one is printed.
    for (const Pattern& pattern : *patterns)
        for (const std::string& path : SpritePathsOf(pattern))
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Resources::DefaultGeneratedRoot()) / path)) << path;
    // Takes the rows loaded above, so the missions are compared with the same table that has just
    // been validated.
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("order_maze_2", rows->All());
}

// The shared helper works out neighbours for a grid three cells wide. Task 1 of this work must
// keep that width, or the cells taken as beside the road would be the wrong ones.
TEST(OrderMaze2Screen, TheRoadFollowsTheSampleAndTheCellsBesideItShowNeitherOfTheTwo) {
    OrderDirectoryMazeScreen::ExpectRoadFollowsSample("order_maze_2", "order_maze_2.png");
}

}  // namespace
}  // namespace MyProject
