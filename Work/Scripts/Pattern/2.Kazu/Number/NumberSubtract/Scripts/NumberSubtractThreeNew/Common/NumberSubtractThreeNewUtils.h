#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

// How the three-term subtractions draw a task's problem: the row's "tasks" (WorkNumberSubtractThreeNew1Master)
// name the first numbers a task may use and the totals it may take away (second + third); its "problems"
// are the three-term subtractions.
namespace MyProject::NumberSubtractThreeNew {

using Problem = WorkNumberSubtractThree1PatternMaster;
using Problems = WorkNumberSubtractThree1PatternMasterTableObject;
using Tasks = WorkNumberSubtractThreeNew1MasterTableObject;

// The choices stay within 1 to 9 around the result, so a result above 10 would leave the two-choice
// screen one button and the others short.
constexpr int MAX_RESULT = 10;

// Every task row lists first numbers, each with a problem taking away one of its totals, and none of
// those problems has a result above maxResult: otherwise the draw could not end or the screen could not
// ask it. InvalidOperationException naming the task and the first number.
// Problems whose result is below minResult are left out of the draw (a keypad cannot type a lone 0).
void CheckTasks(const Tasks& tasks, const Problems& problems, int maxResult, const std::string& where, int minResult = 0);

// The task's problem: a first number of its row not drawn yet in this work scene, then a random problem
// with it whose total taken away the row lists; nullptr when there is none. InvalidOperationException
// for a task without a row.
const Problem* GetPatternMaster(const WorkMixPatternSetupData& setupData, int minResult = 0);

// The same after the row's tables were checked once for the scene (maxResult the screen can show).
const Problem& Pick(const WorkMixPatternSetupData& setupData, int maxResult = MAX_RESULT, int minResult = 0);

// The buttons' numbers: the result and count - 1 others from its neighbours (two each side for three
// choices, one for two) that lie from 1 to 9, shuffled.
std::vector<int> ChoiceNumbers(int correctNumber, int count);

}  // namespace MyProject::NumberSubtractThreeNew
