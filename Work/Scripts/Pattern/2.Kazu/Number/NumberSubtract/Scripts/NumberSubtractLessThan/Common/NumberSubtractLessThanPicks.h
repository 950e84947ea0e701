#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

// What the less-than works on the number line from 1 to 9 share: a task row's left numbers, each with
// a problem whose result has a numeral on the line.
namespace MyProject::NumberSubtractLessThan {

inline constexpr int kLineStart = 1;
inline constexpr int kLineEnd = 9;

// Every left number of every row needs a problem taking at least one and leaving at least one, all on
// the line; otherwise InvalidOperationException naming the table and the task (a result of 0 has no
// numeral on a line from 1).
void CheckTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems);

// The rows checked, the task's row, a left number not drawn yet in this work scene, and a random problem with it.
WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId);

}  // namespace MyProject::NumberSubtractLessThan
