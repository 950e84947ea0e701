#pragma once
#include <array>
#include <vector>
#include "Base/Master/AdditionHundredMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionHundredTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

// The round-ten additions: a total from the task row, a second addend of one to eight tens, and a
// problem with both from the shared table of additions up to one hundred.
namespace MyProject::NumberAdditionRoundNumber {

inline constexpr std::array<int, 8> RIGHT_NUMBERS{10, 20, 30, 40, 50, 60, 70, 80};

using Tasks = MasterTableObject<WorkNumberAdditionRoundNumber1Master>;
using Problems = WorkNumberAddition1PatternMasterTableObject;

// Every total of the task row must be the result of a problem whose second addend is one of
// RIGHT_NUMBERS, or the draw below could not end: InvalidOperationException naming the task and the
// first total without one.
void CheckTaskRow(const WorkNumberAdditionRoundNumber1Master& task, const Problems& problems);

// The task's problem: its row (checked first), a total not drawn before in this run, then second
// addends not drawn yet in this work scene until one makes a problem with that total, and a random
// such problem. Each second addend is tried once; InvalidOperationException naming the task and the
// total when none makes one, or when the task has no row.
const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId);

// Every problem the draw above may return for the task.
std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkNumberAdditionRoundNumber1Master& task, const Problems& problems);

// The answer choices, shared with the round-ten subtractions (NumberStepChoices::Create).
std::vector<int> ChoiceNumbers(int correctNumber, int addNumber, int spread = 2);

}  // namespace MyProject::NumberAdditionRoundNumber
