// The same-arrangement maze: the road shows the sample's two pictures where the sample has them, every
// other cell with their places exchanged; the rows and the layout deck are checked, and one task is
// looked at on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Image.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SamplePositionMaze1/SamplePositionMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SamplePositionMaze1Controller;
using Pattern = WorkSamplePositionMaze1PatternMaster;
using Task = WorkTaskMazeMaster;

// Exchanged gets only the positions and must hand them back in reverse order, so the picture at
// each index moves to the other one's place.
TEST(SamplePositionMaze1, TheOtherCellsAlwaysHaveThePicturesPlacesExchanged) {
    // One diagonal arrangement and one with the pictures above each other, where only y differs.
    for (const std::vector<glm::vec2>& positions : {std::vector<glm::vec2>{{-0.5f, 0.5f}, {0.5f, -0.5f}}, std::vector<glm::vec2>{{0, 1}, {0, 0}}}) {
        // Repeated to catch a random order: a fair shuffle of two places would pass a single run
        // half the time, but ten in a row only once in 1024.
        for (int run = 0; run < 10; ++run)
            EXPECT_EQ(Controller::Exchanged(positions), (std::vector<glm::vec2>{positions[1], positions[0]}));
    }
}

TEST(SamplePositionMaze1, ARowOfFewerThanTwoPicturesIsRefusedNamingItsTask) {
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    // Pattern 2 fills its first and last picture columns with the same name and leaves the rest
    // empty. Two names are given but only one picture is different, so counting filled columns
    // would not be enough to refuse it.
    const Controller::PatternTable patterns({Pattern(1, "compare", "ball_big", "tree_tall", "", "", "", "", ""),
                                             Pattern(2, "compare", "ball_big", "", "", "", "", "", "ball_big")});
    const Controller::Table table({Task(1, 3, 3, {1}), Task(9, 3, 3, {2})});
    FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", patterns, grids); }, "rows task 9: ",
                                 "pattern 2: fewer than two different pictures");
    // Pattern 2 is still in the table, but no task lists it, so it does not stop the row.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", patterns, grids));
}

TEST(SamplePositionMaze1Content, EveryShippedRowPassesItsChecksAndTheDeckHasAnArrangementForIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_sample_position_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sample_position_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sample_position_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sample_position_maze_1", rows->All());
    // Without a two-item layout outside the excluded ones the draw could only fail.
    const Controller controller;
    // A single draw shows one layout only, so several are taken, and each must exist and lie
    // outside the excluded names.
    for (int draw = 0; draw < 6; ++draw) {
        // The limits on columns and rows come from a controller with its default settings, so the
        // draw is made under the values the class itself sets.
        const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(2, controller.m_maxColumnRowData, Controller::EXCLUDE_NAMES);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(std::count(Controller::EXCLUDE_NAMES.begin(), Controller::EXCLUDE_NAMES.end(), layout->FileName()), 0) << layout->FileName();
    }
}

// The expected places are read from the road cells and not written down here, so the test holds
// whichever layout the task was given.
TEST(SamplePositionMaze1Screen, TheRoadKeepsTheSamplesArrangementAndTheOtherCellsExchangeIt) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("sample_position_maze_1", 1, "sample_position_maze.png");
    ASSERT_NE(task, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<SamplePositionMaze1::MazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    std::vector<glm::vec2> road;
    // Keeps the places of the last road cell. The loop below then holds every road cell to them,
    // so a road cell that differs from the others is still found.
    for (size_t i = 0; i < cells.size(); ++i)
        if (roadCells[i]) road = cells[i]->Positions();
    // Also catches a maze without road cells, where the list would still be empty, before the
    // indexes below are used.
    ASSERT_EQ(road.size(), 2u);
    // If both pictures had the same place, exchanging them would change nothing and the comparison
    // below could not tell the road from the other cells.
    EXPECT_NE(road[0], road[1]);
    const std::vector<glm::vec2> exchanged{road[1], road[0]};
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool onRoad = roadCells[i];
        // Positions are compared in picture order, so the same two places in the other order count
        // as different; that order is all that separates the two kinds of cell.
        EXPECT_EQ(cells[i]->Positions(), onRoad ? road : exchanged) << "cell " << i;
    }
}

}  // namespace
}  // namespace MyProject
