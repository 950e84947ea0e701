#pragma once
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
class WorkNumberSubtractGrid1Master;
}  // namespace MyProject

namespace MyProject::NumberSubtractGrid {

using PatternRows = std::vector<const WorkNumberSubtract1PatternMaster*>;

// Two patterns whose left numbers are allowed and whose crossed differences (each one's left number
// minus the other's right number) are at least 1, differing in one number, or in both when
// isBothDifferent. Up to 10 tries from a fresh first pattern; then one pattern of the fallback twice.
// InvalidOperationException when no allowed pattern is left to show.
std::vector<WorkNumberSubtract1PatternMaster> PickPair(const PatternRows& pool, const std::vector<int>& leftNumbers, bool isBothDifferent,
                                                       const PatternRows& fallback);

// The task row of the task's id among rows; InvalidOperationException naming the id when none has it.
const WorkNumberSubtractGrid1Master& FindTaskRow(const std::vector<WorkNumberSubtractGrid1Master>& rows, int taskId);

}  // namespace MyProject::NumberSubtractGrid
