#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"

// How the how-many-more works draw their problem: the task row of the common task table, a total among
// its pattern ids not drawn yet in the work scene, and a random addition row with that total (how many
// more the total is than the left number is the right number).
namespace MyProject {
class WorkTaskPatternMaster;
}

namespace MyProject::NumberAdditionMany {

// InvalidOperationException naming the table and the task when the row has no total or a total that
// no addition row makes: such a task could never be answered.
void CheckTaskRow(const WorkTaskPatternMaster& row, const WorkNumberAddition1PatternMasterTableObject& problems, const std::string& masterTable);

// InvalidOperationException for a task id without a row or a total without an addition row.
WorkNumberAddition1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId);

}  // namespace MyProject::NumberAdditionMany
