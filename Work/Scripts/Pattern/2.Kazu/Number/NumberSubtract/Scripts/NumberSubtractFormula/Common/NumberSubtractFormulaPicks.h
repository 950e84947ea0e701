#pragma once
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

// How the subtraction formula works choose a task's problem: the task row by task id, a left number
// among its pattern ids not drawn yet in this work scene, and a random subtraction row with that left
// number. A lookup that finds nothing throws, so the host reports the task that cannot be set up.
namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::NumberSubtractFormula {

// From the row's tables "tasks" (WorkTaskPatternMaster rows) and "problems" (WorkNumberSubtract1PatternMaster rows).
WorkNumberSubtract1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::NumberSubtractFormula
