/*
 * Turns a task id into one concrete subtraction. The task row supplies candidate left numbers, one
 * of them is drawn, and the problem table is filtered down to the rows that start from it. Each
 * stage depends on the one before, and a stage that comes up empty throws with the task id or the
 * left number in its message.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::NumberSubtractFormula {

WorkNumberSubtract1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
    const int taskId = setupData.TaskId();
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), taskId);
    if (!task) throw Platform::InvalidOperationException("subtraction formula work: no task row for task id " + std::to_string(taskId));
    // Checked before the draw, so GetUnusedPatternId has at least one id to choose from.
    if (task->PatternIds().empty())
        throw Platform::InvalidOperationException("subtraction formula work: task row " + std::to_string(taskId) + " has no left numbers");
    // The pattern ids of these task rows are themselves left numbers, not keys of problem rows,
    // which is why the result is compared with LeftNumber below.
    const int leftNumber = UsedPatternIds::GetUnusedPatternId(*task);
    // Collects pointers to the matching rows. A draw of 7 keeps rows such as 7 - 2 and 7 - 5,
    // whatever their right number.
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    for (const WorkNumberSubtract1PatternMaster& row : problems.All())
        if (row.LeftNumber() == leftNumber) rows.push_back(&row);
    // A null result means no row matched the left number.
    const WorkNumberSubtract1PatternMaster* row = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    if (!row)
        throw Platform::InvalidOperationException("subtraction formula work: no subtraction from " + std::to_string(leftNumber) + " in " +
                                                  setupData.Row().TablePath("problems"));
    // Returned by value, so the caller holds its own copy of the row.
    return *row;
}

}  // namespace MyProject::NumberSubtractFormula
