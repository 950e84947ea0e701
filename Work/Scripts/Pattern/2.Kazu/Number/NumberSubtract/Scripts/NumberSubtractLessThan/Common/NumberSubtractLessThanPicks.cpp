#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractLessThan {

namespace {
bool Fits(const WorkNumberSubtract1PatternMaster& p, int leftNumber) {
    return p.LeftNumber() == leftNumber && p.LeftNumber() <= kLineEnd && p.RightNumber() >= 1 && p.ResultNumber() >= kLineStart &&
           p.LeftNumber() - p.RightNumber() == p.ResultNumber();
}
}  // namespace

void CheckTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems) {
    for (const WorkNumberSubtractLessThan1Master& task : tasks) {
        if (task.LeftNumbers().empty())
            throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " has no left number");
        for (int left : task.LeftNumbers())
            if (std::none_of(problems.All().begin(), problems.All().end(), [&](const auto& p) { return Fits(p, left); }))
                throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " may draw the left number " +
                                                          std::to_string(left) + ", but no problem leaves a result on the number line from 1 to 9");
    }
}

WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId) {
    const auto tasks = WorkNumberSubtractLessThan1Master::LoadTableObject(masterTable);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(patternMasterTable);
    CheckTasks(tasks->All(), masterTable, *problems);
    const WorkNumberSubtractLessThan1Master& task = NumberSubtractTaskRow::Find(*tasks, masterTable, taskId);
    const int left = UsedValuesStatic::Get(task.LeftNumbers());
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    for (const WorkNumberSubtract1PatternMaster& p : problems->All())
        if (Fits(p, left)) rows.push_back(&p);
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

}  // namespace MyProject::NumberSubtractLessThan
