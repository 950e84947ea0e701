#pragma once
#include <array>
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
void CheckTaskRow(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems);

// The task's problem: its row (checked first), a number of it not drawn yet in this work scene (its
// tens are the first addend's), then second addends not drawn yet in this work scene until one makes a
// problem with those tens, and a random such problem. Each second addend is tried once;
// InvalidOperationException naming the task and the number when none makes one, or when the task
// has no row.
const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId);

}  // namespace MyProject::NumberAdditionUpToHundred
