#pragma once
#include <functional>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"

// How the how-many-more screens of their own draw their problem: the task row of the row's table "tasks",
// a total among its pattern ids not drawn yet in the work scene, and a random addition row of its table
// "problems" with that total (how many more the total is than the left number is the right number).
namespace MyProject {
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
}

namespace MyProject::NumberAdditionMany {

// Whether a screen can take the answer of a problem; an empty rule takes every problem.
using AnswerRule = std::function<bool(const WorkNumberAddition1PatternMaster&)>;

// InvalidOperationException naming the table and the task when the row has no total or a total that
// no addition row makes, and naming the addition row too when a row with one of its totals breaks
// isAnswerable: such a task could never be answered.
void CheckTaskRow(const WorkTaskPatternMaster& row, const WorkNumberAddition1PatternMasterTableObject& problems, const std::string& masterTable,
                  const AnswerRule& isAnswerable = {});

// InvalidOperationException for a task id without a row or a row CheckTaskRow refuses.
WorkNumberAddition1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData, const AnswerRule& isAnswerable = {});

}  // namespace MyProject::NumberAdditionMany
