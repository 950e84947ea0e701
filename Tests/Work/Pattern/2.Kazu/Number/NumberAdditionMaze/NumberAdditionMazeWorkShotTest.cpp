// The addition maze works as the host scene shows them, 1920 x 1080 headless: the first task of their
// last mission (the largest grids and the longest formulas). The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) to be looked at.
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Work/Pattern/2.Kazu/Number/Common/MazeWorkShot.h"

namespace MyProject {
namespace {

TEST(NumberAdditionMazeWorkShot, EveryFormulaFitsItsCellAndTheMazeStaysOnTheScreen) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_addition_maze_1", "number_addition_carry_up_maze_1", "number_addition_of_ten_maze_1",
                               "number_addition_up_to_twenty_maze_1", "number_addition_result_maze_1", "number_addition_three_maze_1",
                               "number_addition_three_carry_up_maze_1", "number_addition_three_result_maze_1",
                               "number_addition_up_to_hundred_maze_1"}) {
        MazeWorkShot::ExpectCellsFit(workId, MissionNumber(10), 9, true);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
