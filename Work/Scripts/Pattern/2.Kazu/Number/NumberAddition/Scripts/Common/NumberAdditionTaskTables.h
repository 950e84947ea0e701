#pragma once
#include <string>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

// The common shape of the works that name their task table and problem table by resource path:
// the task's problem drawn from the two (task row, a total not drawn yet, a problem with it).
namespace MyProject::NumberAdditionProblemPicker {

template <class TaskMaster>
WorkNumberAddition1PatternMaster PickFromTables(const std::string& masterTable, const std::string& patternMasterTable, int taskId) {
    const auto tasks = TaskMaster::LoadTableObject(masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(patternMasterTable);
    return Pick(tasks->All(), *problems, taskId);
}

}  // namespace MyProject::NumberAdditionProblemPicker
