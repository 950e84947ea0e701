/*
 * Draws a task's subtraction in two steps, first a left number and then one of the rows that have
 * it. The overloads taking setupData only fetch the two tables and their paths and pass them on;
 * the paths serve the error messages. PickNew hands the whole draw to AskedInScene::DrawNew
 * together with a key that identifies a problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::NumberSubtractLeftNumberPick {

Problem Pick(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    return Pick(tables.Get<WorkTaskPatternMaster>("tasks"), row.TablePath("tasks"), tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems"),
                row.TablePath("problems"), setupData.TaskId());
}

Problem Pick(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
             const WorkNumberSubtract1PatternMasterTableObject& problems, const std::string& problemsName, int taskId) {
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), taskId);
    if (!task) throw Platform::InvalidOperationException("subtraction work: no task row for task id " + std::to_string(taskId) + " in " + tasksName);
    // The id drawn here is compared with LeftNumber below, so the task row's pattern ids have to
    // be left numbers, not ids of subtraction rows.
    const int firstNumber = UsedPatternIds::GetUnusedPatternId(*task);
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    // For left number 7, the rows 7 - 2 and 7 - 3 are gathered and 8 - 1 is passed over; the draw
    // is then between those two.
    for (const WorkNumberSubtract1PatternMaster& row : problems.All())
        if (row.LeftNumber() == firstNumber) rows.push_back(&row);
    // Tested before the random draw, which needs at least one row. The message names left number,
    // table and task, so the gap in the data can be found.
    if (rows.empty())
        throw Platform::InvalidOperationException("subtraction work: no subtraction row with left number " + std::to_string(firstNumber) + " in " +
                                                  problemsName + " (task " + std::to_string(taskId) + ")");
    // This draw keeps no memory of its own: a later call with the same left number may give the
    // same row again, which is what PickNew is for.
    const WorkNumberSubtract1PatternMaster& row = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    return Problem{row.LeftNumber(), row.RightNumber(), row.ResultNumber(), row.Numbers()};
}

Problem PickNew(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    return PickNew(tables.Get<WorkTaskPatternMaster>("tasks"), row.TablePath("tasks"), tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems"),
                   row.TablePath("problems"), setupData.TaskId());
}

Problem PickNew(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                const WorkNumberSubtract1PatternMasterTableObject& problems, const std::string& problemsName, int taskId) {
    // Each try runs all of Pick, so a repeated draw takes a left number anew as well, not just
    // another row of the same one.
    return AskedInScene::DrawNew([&] { return Pick(tasks, tasksName, problems, problemsName, taskId); }, [](const Problem& problem) {
        // The key is made of left and right number, so 7 - 2 gives "-7-2". The sign between them
        // keeps 1 and 12 ("-1-12") apart from 11 and 2 ("-11-2").
        return "-" + std::to_string(problem.firstNumber) + "-" + std::to_string(problem.secondNumber);
    });
}

}  // namespace MyProject::NumberSubtractLeftNumberPick
