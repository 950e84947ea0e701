#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkRow;
}  // namespace MyProject

// How the three-number additions draw a task's problem. The row's "picker" names the task table its
// "tasks" holds: "carry_up" (WorkNumberAdditionThreeCarryUp1Master, totals 10 to 18) or "new"
// (WorkNumberAdditionThreeNew1Master, totals 3 to 9); its "problems" are three-number additions.
// Whether a problem carries follows from the totals the task table lists; nothing here tests it.
namespace MyProject::NumberAdditionThree {

using Problem = WorkNumberAdditionThree1PatternMaster;
using Problems = WorkNumberAdditionThree1PatternMasterTableObject;

// A task row as the checks read it, whichever table it comes from.
struct TaskTotals {
    int taskId = 0;
    std::vector<int> totals;
};

// What a screen needs of the totals beyond a problem for each: the yes-or-no screen a problem one
// more or one less than each total; the written answer one digit (maxResult 9; -1 for no bound).
struct Limits {
    bool needsNeighbour = false;
    int maxResult = -1;
};

// The row's task rows; InvalidOperationException naming the row for an unknown picker.
std::vector<TaskTotals> TaskRows(const WorkMixPatternSetupData& setupData);

// Every task row lists at least one total, none below 0, each the result of some problem (with a
// neighbour and within maxResult as limits asks). Otherwise the draw below could not end or the screen
// could not ask it: InvalidOperationException naming the task and the total.
void CheckTasks(const std::vector<TaskTotals>& tasks, const Problems& problems, const Limits& limits, const std::string& where);

// The task's problem: its task row (the table checked once per work scene), a total not drawn yet in
// this work scene, and a random problem with that total. InvalidOperationException for a task without
// a row.
const Problem& GetFormulaMaster(const WorkMixPatternSetupData& setupData, const Limits& limits = {});

// The yes-or-no screen's other row: a random problem whose result is one more or one less than result.
// InvalidOperationException when there is none.
const Problem& OtherRow(const Problems& problems, int result);

// The buttons' numbers: the result and two of result - 2 to result + 2 that are above 0, below
// maxNumber and not the result, shuffled; fewer when fewer qualify.
std::vector<int> ChoiceNumbers(int result, int maxNumber);

}  // namespace MyProject::NumberAdditionThree
