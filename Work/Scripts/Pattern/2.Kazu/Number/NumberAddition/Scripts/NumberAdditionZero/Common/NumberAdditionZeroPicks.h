#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

// How the works that add zero draw a task's problem from their task table and problem table: a total
// of the task row not drawn yet in the work scene, then a problem with it.
namespace MyProject::NumberAdditionZero {

enum class FirstNumber { Any, Zero };

WorkNumberAddition1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId,
                                             FirstNumber first = FirstNumber::Any);

}  // namespace MyProject::NumberAdditionZero
