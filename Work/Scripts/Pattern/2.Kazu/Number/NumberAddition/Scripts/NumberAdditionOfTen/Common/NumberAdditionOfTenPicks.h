#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

// How the works with ten draw a task's problem: the task row of their own table, a total not drawn yet
// in this work scene (the scene's shared value picker) and a random problem with that total. A lookup
// that finds nothing throws, so the host reports the task.
namespace MyProject::NumberAdditionOfTen {

enum class RowRule {
    AnyRow,
    TenAnd,  // only problems 10 + n
};

// A random problem with the total (10 + n under TenAnd); InvalidOperationException when none fits.
const WorkNumberAddition1PatternMaster& PickByTotal(const WorkNumberAddition1PatternMasterTableObject& problems, int total, RowRule rule);

// The task's problem from the two tables named by resource path.
WorkNumberAddition1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId, RowRule rule);

}  // namespace MyProject::NumberAdditionOfTen
