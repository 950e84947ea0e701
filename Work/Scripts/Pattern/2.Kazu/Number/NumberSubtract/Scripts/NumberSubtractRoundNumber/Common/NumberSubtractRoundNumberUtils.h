#pragma once
#include <array>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"

// The round-ten subtractions: a pattern id of the task row is a minuend (a whole ten), and the
// problem takes whole tens from it and leaves 10 to 80.
namespace MyProject::NumberSubtractRoundNumber {

inline constexpr std::array<int, 8> RESULT_NUMBERS{10, 20, 30, 40, 50, 60, 70, 80};

using Tasks = MasterTableObject<WorkTaskPatternMaster>;
using Problems = WorkNumberSubtract1PatternMasterTableObject;

// Every task row needs a minuend, and every minuend a problem leaving one of RESULT_NUMBERS, or the draw
// below could not end: InvalidOperationException naming the table, the task and the minuend.
void CheckTasks(const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName, const Problems& problems);

// The task's problem: the rows checked, a minuend of the task not drawn yet in this work scene, then
// results not drawn yet until one has a problem with that minuend, and a random such problem. Each
// result is tried once; InvalidOperationException naming the task and the minuend when none has one.
WorkNumberSubtract1PatternMaster GetPatternMaster(const Tasks& tasks, const std::string& tableName, const Problems& problems, int taskId);

// Every problem the draw above may return for the task.
std::vector<const WorkNumberSubtract1PatternMaster*> TaskProblems(const WorkTaskPatternMaster& task, const Problems& problems);

}  // namespace MyProject::NumberSubtractRoundNumber
