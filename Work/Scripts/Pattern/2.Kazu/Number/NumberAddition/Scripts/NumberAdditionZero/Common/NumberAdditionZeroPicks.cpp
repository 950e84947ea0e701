/*
 * Turns a task id into one addition problem in two steps: the task table gives a total, then the
 * problem table gives a row with that total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionZero {

namespace Picker = NumberAdditionProblemPicker;

namespace {

// The table stays in a named local so that the row found in it is still alive while its totals are
// read.
int DrawTotal(const std::string& masterTable, int taskId) {
    const auto tasks = WorkNumberAdditionZero1Master::LoadTableObject(masterTable);
    return Picker::DrawTotal(Picker::FindTaskRow(tasks->All(), taskId).TotalNumbers());
}
}  // namespace

// Returned by value, so the result does not depend on the problem table, which is released here.
// With total 7, FirstNumber::Zero asks for 0 + 7, while Any accepts other splits too.
WorkNumberAddition1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId,
                                             FirstNumber first) {
    const int total = DrawTotal(masterTable, taskId);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(patternMasterTable);
    return first == FirstNumber::Zero ? Picker::PickByTotalFromZero(*problems, total) : Picker::PickByTotal(*problems, total);
}

}  // namespace MyProject::NumberAdditionZero
