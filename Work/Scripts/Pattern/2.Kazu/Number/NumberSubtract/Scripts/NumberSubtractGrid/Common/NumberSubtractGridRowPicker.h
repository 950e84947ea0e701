#pragma once
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

// How a subtraction grid row (sign "minus") draws its task: every row of its table "tasks" is checked against the screen,
// then the task's row and two patterns. Missions 1 to 5 draw from "problems" with results from the
// row's "first_half_min_result", missions 6 to 10 from "later_problems"; "pair" says whether the two
// patterns differ in one number or in both; "fallback" gives the one pattern shown twice when no pair is
// found. The row's "max_number" bounds the wrong numbers the screen offers.
namespace MyProject::NumberSubtractGrid {

NumberGrid::GridProblem PickFromRow(const WorkMixPatternSetupData& setupData, GridRows::Screen screen);

// The table of a task row and its patterns: the patterns' right numbers along the top, their left
// numbers down the left, each cell the difference; any cell may be asked.
NumberGrid::GridProblem ProblemOf(const WorkNumberSubtractGrid1Master& master, const std::vector<WorkNumberSubtract1PatternMaster>& patterns);

}  // namespace MyProject::NumberSubtractGrid
