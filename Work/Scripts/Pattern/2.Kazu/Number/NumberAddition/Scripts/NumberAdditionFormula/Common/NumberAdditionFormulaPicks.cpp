/*
 * Validates the task rows of the formula works against the problem table, then draws one problem
 * for the current task. PickProblem runs the check before the draw, so bad table data ends in an
 * exception naming the table and task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"
#include <algorithm>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionFormula {

namespace Picker = NumberAdditionProblemPicker;

void CheckTaskRows(const std::vector<WorkNumberAdditionFormula1Master>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                   const std::string& tableName, int maxTotal) {
    for (const WorkNumberAdditionFormula1Master& row : rows) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId());
        // Without this test a row with no totals would pass, since the loop below would have
        // nothing to look at.
        if (row.TotalNumbers().empty()) throw Platform::InvalidOperationException(where + ": no totals");
        for (int total : row.TotalNumbers()) {
            // Both bounds are allowed: with a maximum of 9, totals 1 and 9 pass while 0 and 10
            // throw.
            if (total < MIN_TOTAL || total > maxTotal)
                throw Platform::InvalidOperationException(where + ": total " + std::to_string(total) + " is outside 1 to " + std::to_string(maxTotal));
            const auto& all = problems.All();
            // An empty problem table also throws here, as none_of is true for an empty range.
            if (std::none_of(all.begin(), all.end(), [total](const WorkNumberAddition1PatternMaster& p) { return p.ResultNumber() == total; }))
                throw Platform::InvalidOperationException(where + ": no problem has the total " + std::to_string(total));
        }
    }
}

WorkNumberAddition1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData, int maxTotal) {
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkNumberAdditionFormula1Master>("tasks");
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    // Checks the rows of all tasks, not just the current one, so an error shows whichever task is
    // played.
    CheckTaskRows(tasks.All(), problems, setupData.Row().TablePath("tasks"), maxTotal);
    return Picker::Pick(tasks.All(), problems, setupData.TaskId());
}

}  // namespace MyProject::NumberAdditionFormula
