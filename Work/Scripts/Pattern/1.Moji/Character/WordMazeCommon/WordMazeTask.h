#pragma once
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

// What the word mazes share: the row's task table and pattern table, checked once, and the pattern a
// task draws.
namespace MyProject::WordMazeTask {

// The work row's task and pattern tables ("tasks", "patterns"), checked with validate(tasks, patterns)
// once per work scene; tables handed in beforehand are used as they are.
template <class Task, class Pattern, class Validate>
std::pair<const MasterTableObject<Task>*, const MasterTableObject<Pattern>*> Tables(const std::shared_ptr<const MasterTableObject<Task>>& tasks,
                                                                                   const std::shared_ptr<const MasterTableObject<Pattern>>& patterns,
                                                                                   const WorkMixPatternSetupData& setupData, Validate validate) {
    if (tasks && patterns) return {tasks.get(), patterns.get()};
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<Task>& rowTasks = tables.Get<Task>("tasks");
    const MasterTableObject<Pattern>& rowPatterns = tables.Get<Pattern>("patterns");
    tables.CheckOnce([&] { validate(rowTasks, rowPatterns); });
    return {&rowTasks, &rowPatterns};
}

// The resource path of a row's table, for messages.
inline std::string TableName(const WorkMixPatternSetupData& setupData, const char* table) {
    return setupData.HasRow() ? setupData.Row().TablePath(table) : std::string("the given ") + table + " table";
}

// The pattern of the setup's task, drawn without repeats within the work scene; InvalidDataException
// naming the table for a missing task or pattern row.
template <class Task, class Pattern>
const Pattern& DrawPattern(const MasterTableObject<Task>& tasks, const MasterTableObject<Pattern>& patterns, const WorkMixPatternSetupData& setupData) {
    const Task* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidDataException(TableName(setupData, "tasks") + ": no task " + std::to_string(setupData.TaskId()));
    const int patternId = UsedPatternIds::GetUnusedPatternId(*task);
    const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidDataException(TableName(setupData, "patterns") + ": no pattern " + std::to_string(patternId));
    return *pattern;
}

}  // namespace MyProject::WordMazeTask
