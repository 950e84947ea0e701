#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
class WorkNumberAdditionFormula1Master;
class WorkMixPatternSetupData;
}

// How the formula works draw a task's problem: a total of the task row not drawn yet in the work
// scene, then a random problem with it. The screens read one-digit numbers (core 22 builds up to 9,
// core 24's choices stay within 1 to 9), so a task row is checked when its table is read.
namespace MyProject::NumberAdditionFormula {

constexpr int MIN_TOTAL = 1;
constexpr int MAX_TOTAL = 9;
// The formula buttons only write the numbers, so they take any total of the problem table.
constexpr int MAX_FORMULA_TOTAL = 20;

// InvalidOperationException naming the table and the task id of the first row with no totals, a
// total outside MIN_TOTAL..maxTotal or a total without a problem.
void CheckTaskRows(const std::vector<WorkNumberAdditionFormula1Master>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                   const std::string& tableName, int maxTotal = MAX_TOTAL);

// The task's problem from the work row's tables "tasks" (WorkNumberAdditionFormula1Master) and
// "problems", the task rows checked first.
WorkNumberAddition1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData, int maxTotal = MAX_TOTAL);

}  // namespace MyProject::NumberAdditionFormula
