#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject::NumberSubtractUpToTen {

// What a screen can show of a problem (its number line, say), with the words for the error.
struct ScreenRule {
    std::string name;
    std::function<bool(const WorkNumberSubtract1PatternMaster&)> fits;
};
// Any true fact with something to take from.
const ScreenRule& AnyFact();
// The number lines from 1 to 9: the left number and the result on it (a result of 0 has no numeral),
// or the left and the right number on it.
inline constexpr int kLineStart = 1;
inline constexpr int kLineEnd = 9;
const ScreenRule& ResultOnLine();
const ScreenRule& BothOnLine();

// Every result a task row may draw must have a problem of the table with a left number of the row
// that the screen can show; otherwise InvalidOperationException naming the table, the task and the result.
void CheckTasks(const std::vector<WorkNumberSubtractUpToTen1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems, const ScreenRule& rule);

// The task's row, a result not drawn yet in this work scene, and a random problem with that result, a
// left number of the row and one the screen can show (the rows checked beforehand).
const WorkNumberSubtract1PatternMaster& PickProblem(const WorkNumberSubtractUpToTen1MasterTableObject& tasks, const std::string& tableName,
                                                    const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId, const ScreenRule& rule);

}  // namespace MyProject::NumberSubtractUpToTen
