#pragma once
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberAdditionGrid1Master;
}  // namespace MyProject

// How an addition table row (sign "plus") draws its task. The row's table "tasks" is checked against
// the screen, then the task's row and two addition rows are drawn: from "problems" in missions 1 to 5,
// from "later_problems" in missions 6 to 10 (the same table for the works below ten), their totals
// among the task's, both numbers differing and both crossed sums below the row's "sum_limit".
namespace MyProject::NumberAdditionGrid {

using AdditionRows = std::vector<const WorkNumberAddition1PatternMaster*>;

// The limits of the grid screens (NumberGrid::CheckShapes) with totals to draw from; the written
// answer is one digit, so a task of the handwriting screen asks totals up to 9. InvalidOperationException
// naming the first row outside them.
void Check(const std::vector<WorkNumberAdditionGrid1Master>& rows, NumberGrid::Screen screen);

// Two rows of the pool whose totals are among totals, whose left numbers differ and whose right
// numbers differ, and whose crossed sums (each one's left number and the other's right number) are
// below limit; in random order. Up to 10 draws of a fresh first row; then InvalidOperationException
// naming the task.
std::vector<const WorkNumberAddition1PatternMaster*> PickPair(const AdditionRows& pool, const std::vector<int>& totals, int limit, int taskId);

// The table of a task row and two addition rows: the rows' left numbers along the top, their right
// numbers down the left, each cell the sum. The written screen asks only sums among the task's totals;
// every screen draws the asked sum without repeats within the work scene.
NumberGrid::GridProblem ProblemOf(const WorkNumberAdditionGrid1Master& master, const std::vector<const WorkNumberAddition1PatternMaster*>& rows,
                                  NumberGrid::Screen screen);

NumberGrid::GridProblem PickFromRow(const WorkMixPatternSetupData& setupData, NumberGrid::Screen screen);

}  // namespace MyProject::NumberAdditionGrid
