// The number mazes as the host scene shows them: the first task of their last mission (the largest
// grids and numbers), to be looked at.
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Work/Pattern/2.Kazu/Number/Common/MazeWorkShot.h"

namespace MyProject {
namespace {

TEST(NumberMazeWorkShot, EveryCellFitsAndTheMazeStaysOnTheScreen) {
    Platform::Log::SetEcho(false);
    MazeWorkShot::ExpectCellsFit("number_maze_1", MissionNumber(10), 6, true);
    MazeWorkShot::ExpectCellsFit("number_how_to_count_maze_1", MissionNumber(10), 9, true);
    // The count cells hold pictures, no text.
    MazeWorkShot::ExpectCellsFit("number_up_to_ten_maze_1", MissionNumber(10), 12, false);
    MazeWorkShot::ExpectCellsFit("number_subtract_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_up_to_nineteen_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_up_to_hundred_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_carry_down_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_ten_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_three_maze_1", MissionNumber(10), 16, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_result_maze_1", MissionNumber(10), 12, true);
    MazeWorkShot::ExpectCellsFit("number_subtract_three_result_maze_1", MissionNumber(10), 12, true);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
