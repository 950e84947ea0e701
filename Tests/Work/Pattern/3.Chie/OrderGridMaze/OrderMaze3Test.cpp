// The order maze of a wanted-picture kind: its picture paths, the shipped rows, and one task on screen
// (written to $MYPROJECT_WORK_SHOTS). The refusals are the same class as the pattern-picture maze's.
#include <filesystem>
#include <set>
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

using Controller = OrderMaze3Controller;
using Pattern = WorkOrderMaze3PatternMaster;
using Task = WorkTaskMazeMaster;

// Kind "cat" and file "plain" become cat_plain.png in the shared wanted_sprite folder, so the kind
// is part of the file name and not a folder. Comparing whole vectors also fixes the number of
// paths and their order.
TEST(OrderMaze3, PicturePathsJoinKindAndFileWithAnUnderscoreInListOrder) {
    EXPECT_EQ(SpritePathsOf(Pattern(1, "cat", {"plain", "hat", "ribbon"})),
              (std::vector<std::string>{"Sprites/wanted_sprite/cat_plain.png", "Sprites/wanted_sprite/cat_hat.png",
                                        "Sprites/wanted_sprite/cat_ribbon.png"}));
}

TEST(OrderMaze3, AKindThatLeavesNoOtherPictureBesideTheRoadIsRefusedNamingIt) {
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Pattern 2 has two pictures, enough for the road's pair but with none left for the cells
    // beside it.
    const Controller::PatternTable patterns({Pattern(1, "cat", {"plain", "hat", "ribbon"}), Pattern(2, "dog", {"ribbon", "plain"})});
    // Here the faulty pattern is the only one of its task. Task 1 is sound and comes first, so the
    // message has to carry the number of the row at fault, 4.
    const Controller::Table table({Task(1, 3, 3, {1}), Task(4, 3, 3, {2})});
    FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 4: ", "pattern 2: 2 pictures, 3 needed");
}

// Checks the shipped tables in three steps: the rows against their patterns and grids, the
// pictures on disk, and the missions against the same rows.
TEST(OrderMaze3Content, EveryShippedRowPassesItsChecksItsPicturesExistAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_order_maze_3");
    const auto patterns = Pattern::LoadTableObject("Master/work_order_maze_3_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // The tables are dereferenced here and used again below, so all three stay loaded until the
    // test ends.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_order_maze_3", *patterns, *grids));
    // Every kind the rows use has its pictures drawn, and at least two kinds are in use.
    std::set<std::string> kinds;
    // Goes over the whole pattern table, so a pattern that no task refers to needs its pictures on
    // disk as well.
    for (const Pattern& pattern : *patterns) {
        kinds.insert(pattern.SpriteDirectoryName());
        for (const std::string& path : SpritePathsOf(pattern))
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Resources::DefaultGeneratedRoot()) / path)) << path;
    }
    // The set drops repeats, so many patterns of a single kind still count as one and fail here.
    EXPECT_GE(kinds.size(), 2u);
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("order_maze_3", rows->All());
}

// Uses the same screen check as the pattern-picture maze. That check compares sprites and not
// names, so it needs to know nothing of kinds or paths, but it does expect task 1 to have a grid
// three cells wide.
TEST(OrderMaze3Screen, TheRoadFollowsTheSampleAndTheCellsBesideItShowNeitherOfTheTwo) {
    OrderDirectoryMazeScreen::ExpectRoadFollowsSample("order_maze_3", "order_maze_3.png");
}

}  // namespace
}  // namespace MyProject
