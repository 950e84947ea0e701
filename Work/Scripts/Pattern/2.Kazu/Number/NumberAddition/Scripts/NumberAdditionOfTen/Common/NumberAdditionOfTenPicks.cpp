/*
 * Turns a task id into one addition problem in two steps: a total is drawn from the task's row,
 * then a random problem with that total is taken from the problem table, optionally only those
 * starting with 10.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"
#include <vector>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionOfTen {

namespace {
int DrawTaskTotal(const std::string& masterTable, int taskId) {
    const auto tasks = WorkNumberAdditionOfTen1Master::LoadTableObject(masterTable);
    return NumberAdditionProblemPicker::DrawTotal(NumberAdditionProblemPicker::FindTaskRow(tasks->All(), taskId).TotalNumbers());
}
}  // namespace

// For a total of 13, TenAnd keeps 10 + 3 and drops 9 + 4. The result refers into problems, so the
// table must outlive it.
const WorkNumberAddition1PatternMaster& PickByTotal(const WorkNumberAddition1PatternMasterTableObject& problems, int total, RowRule rule) {
    if (rule == RowRule::AnyRow) return NumberAdditionProblemPicker::PickByTotal(problems, total);
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    for (const WorkNumberAddition1PatternMaster& row : problems.All())
        if (row.TotalNumber() == total && row.LeftNumber() == 10) rows.push_back(&row);
    // A null pick means that no row matched.
    const WorkNumberAddition1PatternMaster* row = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    if (!row) throw Platform::InvalidOperationException("addition work: no problem 10 + n with the total " + std::to_string(total));
    return *row;
}

// Returns a copy, made before the loaded table's handle goes away. The total is drawn before the
// rule applies, so under TenAnd each total of the task needs a 10 + n row.
WorkNumberAddition1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId, RowRule rule) {
    const int total = DrawTaskTotal(masterTable, taskId);
    return PickByTotal(*WorkNumberAddition1PatternMasterTableObject::Load(patternMasterTable), total, rule);
}

}  // namespace MyProject::NumberAdditionOfTen
