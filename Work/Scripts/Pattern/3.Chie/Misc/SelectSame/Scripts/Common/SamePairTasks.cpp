/*
 * Validates the task rows of the pair boards, looks up the row for the current task and lays out
 * the buttons. Faults are thrown as InvalidOperationException with a text that names the work, so
 * a bad row can be found from the message alone. The table check stops at the first fault and
 * leaves the content of a pattern to the caller's callback.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/Common/SamePairTasks.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingSamePairMaster/Master/Generated/Scripts/Runtime/WorkSelectSameSprite1Master.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::SamePairTasks {

std::string TaskWhere(const WorkRow& row, int taskId) { return row.Id() + ": " + row.TablePath("tasks") + " task " + std::to_string(taskId); }

void CheckBoardSize(const std::string& where, int n, int most) {
    // Both ends are allowed: with most at 8, sizes 2 and 8 pass while 1 and 9 are refused. Below 2
    // there is no room for a pair.
    if (n < 2 || n > most)
        throw Platform::InvalidOperationException(where + ": " + std::to_string(n) + " buttons, where a board holds 2 to " + std::to_string(most));
}

void Check(WorkRowTables& tables, int most, const std::function<void(int, int, const std::string&)>& checkPattern) {
    const WorkRow& row = tables.Row();
    const std::string patternsPath = row.TablePath("patterns");
    for (const WorkTaskChoiceCountPatternMaster& task : tables.Get<WorkTaskChoiceCountPatternMaster>("tasks")) {
        const std::string where = TaskWhere(row, task.TaskId());
        const int n = task.ChoiceCount();
        // Checked before the patterns, so checkPattern can count on n being from 2 to most.
        CheckBoardSize(where, n, most);
        // Without this test an empty list would skip the loop below and pass unnoticed.
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern");
        for (int patternId : task.PatternIds()) checkPattern(n, patternId, where + ", " + patternsPath + " pattern " + std::to_string(patternId));
    }
}

// The body is visible in this source alone, so other sources can link only the instantiations
// listed below it. A further task type needs a line there and an extern line in the header.
template <class Task>
const Task& Find(const WorkMixPatternSetupData& data) {
    const Task* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(data.Tables().Get<Task>("tasks"), data.TaskId());
    if (!task) throw Platform::InvalidOperationException(data.Row().Id() + ": no task " + std::to_string(data.TaskId()) + " in " + data.Row().TablePath("tasks"));
    return *task;
}
template const WorkTaskChoiceCountPatternMaster& Find(const WorkMixPatternSetupData&);
template const WorkSelectSameSprite1Master& Find(const WorkMixPatternSetupData&);

std::vector<ChoiceButtonComponent*> LayOut(ChoiceButtonComponent* source, int n, const ColumnRowData& most, float spacing, const std::string& workId) {
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(n, most);
    // Thrown before the copies are made, so a failed call leaves no buttons behind.
    if (!layout) throw Platform::InvalidOperationException(workId + ": no layout for " + std::to_string(n) + " buttons");
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, n, layout->GetLocalPositions(spacing));
}

}  // namespace MyProject::SamePairTasks
