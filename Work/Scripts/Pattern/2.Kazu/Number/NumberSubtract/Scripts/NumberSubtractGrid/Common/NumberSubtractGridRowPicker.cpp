/*
 * Draws a subtraction grid task from a work row and turns it into the number grid's own problem
 * type. PickFromRow checks the task table, chooses a pool by mission and lets PickPair draw two
 * patterns, which ProblemOf lays out as a table. PickFromRow is registered for the minus sign
 * during static initialisation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRowPicker.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject::NumberSubtractGrid {

namespace {
constexpr int kLastFirstHalfMission = 5;

// The bound is inclusive: with minResult 3, a result of 3 stays and 2 is dropped. The pointers
// lead into the table, which must outlive the returned list.
PatternRows RowsFrom(const WorkNumberSubtract1PatternMasterTableObject& table, int minResult) {
    PatternRows out;
    for (const WorkNumberSubtract1PatternMaster& row : table.All())
        if (row.ResultNumber() >= minResult) out.push_back(&row);
    return out;
}
}  // namespace

NumberGrid::GridProblem ProblemOf(const WorkNumberSubtractGrid1Master& master, const std::vector<WorkNumberSubtract1PatternMaster>& patterns) {
    NumberGrid::GridProblem problem;
    problem.taskId = master.TaskId();
    problem.shape = GridRows::ShapeOf(master);
    std::vector<int> tops, lefts;
    // For 9 - 4 and 7 - 2 the top is 4, 2 and the left is 9, 7, so the cells hold 5, 7 and 3, 5.
    for (const WorkNumberSubtract1PatternMaster& pattern : patterns) {
        tops.push_back(pattern.RightNumber());
        lefts.push_back(pattern.LeftNumber());
    }
    problem.table = NumberGrid::GridTable::Make(problem.shape.column, problem.shape.row, tops, lefts, NumberGrid::GridTable::Sign::Minus);
    return problem;
}

NumberGrid::GridProblem PickFromRow(const WorkMixPatternSetupData& setupData, GridRows::Screen screen) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const std::vector<WorkNumberSubtractGrid1Master>& tasks = tables.Get<WorkNumberSubtractGrid1Master>("tasks").All();
    GridRows::Check(tasks, screen);
    const WorkNumberSubtractGrid1Master& master = FindTaskRow(tasks, setupData.TaskId());
    const bool isFirstHalf = setupData.MissionNumber().Value() <= kLastFirstHalfMission;
    // Only the chosen branch runs, so "first_half_min_result" is read for missions up to 5 alone.
    const PatternRows pool = isFirstHalf ? RowsFrom(tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems"), row.Int("first_half_min_result"))
                                         : RowsFrom(tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("later_problems"), 0);
    const PatternRows fallback = RowsFrom(tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("fallback"), 0);
    // PickPair returns copies, so the problem does not depend on the row pointers in pool and
    // fallback.
    return ProblemOf(master, PickPair(pool, master.LeftNumbers(), row.Is("pair", "both_differ"), fallback));
}

namespace {
const bool kRegistered = NumberGrid::RegisterPicker(NumberGrid::GridTable::Sign::Minus, &PickFromRow);
}  // namespace

}  // namespace MyProject::NumberSubtractGrid
