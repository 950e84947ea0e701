#pragma once
#include <array>
#include <vector>
#include "Base/Master/AdditionHundredMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionHundredTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

// The additions of a one-digit number to a two-digit one: the first addend's tens from a number of the
// task row, a second addend from 1 to 8, and a problem with both from the shared table of additions up
// to one hundred.
namespace MyProject::NumberAdditionUpToHundred {

inline constexpr std::array<int, 8> RIGHT_NUMBERS{1, 2, 3, 4, 5, 6, 7, 8};

using Tasks = MasterTableObject<WorkNumberAdditionUpToHundred1Master>;
using Problems = WorkNumberAddition1PatternMasterTableObject;

// Every number of the task row must have, for its tens, a problem whose first addend has those tens
// and whose second addend is one of RIGHT_NUMBERS, and no such problem may carry into the next ten
// (the layouts fill the result's ones with the two addends' ones): InvalidOperationException naming
// the task and the first number that breaks it.
// leftOnesFrom: only first addends whose ones are at least this count (1 for a line that starts one
// above the tens), for the check and for the draw below.
void CheckTaskRow(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems, int leftOnesFrom = 0);

// The task's problem: its row (checked first: every number has a problem), then, until a pair makes
// one, a number of it and a second addend, each not drawn yet in this work scene (the number's tens are
// the first addend's), and a random problem of the pair. InvalidOperationException naming the task when
// it has no row or a number without a problem.
const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId, int leftOnesFrom = 0);

// Every problem the draw above may return for the task.
std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems,
                                                                  int leftOnesFrom = 0);

}  // namespace MyProject::NumberAdditionUpToHundred
