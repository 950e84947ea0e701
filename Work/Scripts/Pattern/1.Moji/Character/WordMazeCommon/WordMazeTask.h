#pragma once
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

// What the word mazes share: a task table and a pattern table, loaded and checked once, and the
// pattern a task draws.
namespace MyProject::WordMazeTask {

// Loads both tables from their paths and checks them with validate(tasks, patterns) on first use; tables
// handed in beforehand are kept as they are.
template <class Task, class Pattern, class Validate>
void LoadOnce(std::shared_ptr<const MasterTableObject<Task>>& tasks, const std::string& taskPath,
              std::shared_ptr<const MasterTableObject<Pattern>>& patterns, const std::string& patternPath, Validate validate) {
    if (tasks && patterns) return;
    auto loadedTasks = Task::LoadTableObject(taskPath);
    auto loadedPatterns = Pattern::LoadTableObject(patternPath);
    validate(*loadedTasks, *loadedPatterns);
    tasks = std::move(loadedTasks);
    patterns = std::move(loadedPatterns);
}

// The pattern of the setup's task, drawn without repeats within the work scene; InvalidDataException
// naming the table for a missing task or pattern row.
template <class Task, class Pattern>
const Pattern& DrawPattern(const MasterTableObject<Task>& tasks, const std::string& taskPath, const MasterTableObject<Pattern>& patterns,
                           const std::string& patternPath, const WorkMixPatternSetupData& setupData) {
    const Task* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidDataException(taskPath + ": no task " + std::to_string(setupData.TaskId()));
    const int patternId = UsedPatternIds::GetUnusedPatternId(*task);
    const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidDataException(patternPath + ": no pattern " + std::to_string(patternId));
    return *pattern;
}

}  // namespace MyProject::WordMazeTask
