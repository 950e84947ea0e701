#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

// How the addition works choose a task's problem: the task row by task id, a total not drawn yet in
// this work scene, and a random problem row with that total. A lookup that finds nothing throws, so
// the host reports the task that cannot be set up.
namespace MyProject::NumberAdditionProblemPicker {

using Problems = WorkNumberAddition1PatternMasterTableObject;

// The first row of the task table with the task's id; InvalidOperationException when none has it.
template <class TaskRows>
const auto& FindTaskRow(const TaskRows& rows, int taskId) {
    const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, taskId);
    if (!row) throw Platform::InvalidOperationException("addition work: no task row for task id " + std::to_string(taskId));
    return *row;
}

// A total of the list not drawn since the work scene started (the scene's shared value picker).
int DrawTotal(const std::vector<int>& totals);
// The same over the scene's pattern-id picker, for the tables whose pattern ids are totals.
int DrawPatternId(const std::vector<int>& patternIds);

// A random problem with that total, or nullptr when the table has none.
const WorkNumberAddition1PatternMaster* FindByTotal(const Problems& problems, int total);
// The same; InvalidOperationException when the table has none.
const WorkNumberAddition1PatternMaster& PickByTotal(const Problems& problems, int total);
// A random problem whose total is one lower or one higher, or nullptr when the table has none.
const WorkNumberAddition1PatternMaster* FindNearTotal(const Problems& problems, int total);
// The same; InvalidOperationException when none.
const WorkNumberAddition1PatternMaster& PickNearTotal(const Problems& problems, int total);

// A random problem with the total whose left number is 0; InvalidOperationException when none.
const WorkNumberAddition1PatternMaster& PickByTotalFromZero(const Problems& problems, int total);

// The which-addition-makes-it screen's two formulas, both among the problems with a total below
// `below`: the right one with the total, the wrong one a step away. InvalidOperationException when
// either is missing.
std::pair<WorkNumberAddition1PatternMaster, WorkNumberAddition1PatternMaster> PickRightAndNearBelow(const Problems& problems, int total,
                                                                                                      int below);

// The yes-or-no screens' problem: on a fair coin one with the total, otherwise one a step away.
const WorkNumberAddition1PatternMaster& PickRightOrNear(const Problems& problems, int total);

// The task's problem by the common shape: task row, total, problem.
template <class TaskRows>
const WorkNumberAddition1PatternMaster& Pick(const TaskRows& taskRows, const Problems& problems, int taskId) {
    return PickByTotal(problems, DrawTotal(FindTaskRow(taskRows, taskId).TotalNumbers()));
}

}  // namespace MyProject::NumberAdditionProblemPicker
