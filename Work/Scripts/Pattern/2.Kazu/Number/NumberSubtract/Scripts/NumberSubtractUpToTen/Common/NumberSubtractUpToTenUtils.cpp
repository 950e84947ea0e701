/*
 * Chooses the subtraction a screen poses for a task row and verifies beforehand that the choice
 * can succeed. CheckTasks and PickProblem both go through the Candidates filter, so a row that
 * passes the check cannot leave the draw without a problem, as long as both get the same tables
 * and the same rule. The rules are built on first use and handed out by reference.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractUpToTen {

namespace {
bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// Keeps a problem when its result equals the given one, its left number is in the task's list and
// the rule fits. The pointers refer to the table's rows and are usable only while those rows live.
std::vector<const WorkNumberSubtract1PatternMaster*> Candidates(const WorkNumberSubtract1PatternMasterTableObject& problems,
                                                                const WorkNumberSubtractUpToTen1Master& task, int result, const ScreenRule& rule) {
    std::vector<const WorkNumberSubtract1PatternMaster*> out;
    for (const WorkNumberSubtract1PatternMaster& problem : problems.All())
        if (problem.ResultNumber() == result && Contains(task.LeftNumbers(), problem.LeftNumber()) && rule.fits(problem)) out.push_back(&problem);
    return out;
}
}  // namespace

const ScreenRule& AnyFact() {
    // Needs 0 <= right <= left: 0 - 0 fits, 3 - 5 does not.
    static const ScreenRule rule{"has something to take from",
                                 [](const WorkNumberSubtract1PatternMaster& p) { return p.RightNumber() >= 0 && p.RightNumber() <= p.LeftNumber(); }};
    return rule;
}

const ScreenRule& ResultOnLine() {
    // The result needs no upper test, as left <= 9 and right >= 0 already bound it: 9 - 8 = 1
    // fits, 5 - 5 = 0 and 10 - 3 = 7 do not.
    static const ScreenRule rule{"has its left number and result on the number line from 1 to 9", [](const WorkNumberSubtract1PatternMaster& p) {
                                     return kLineStart <= p.ResultNumber() && p.LeftNumber() <= kLineEnd && p.RightNumber() >= 0;
                                 }};
    return rule;
}

const ScreenRule& BothOnLine() {
    // The result is not tested and may be 0: 5 - 5 fits, 5 - 0 does not.
    static const ScreenRule rule{"has its left and right numbers on the number line from 1 to 9", [](const WorkNumberSubtract1PatternMaster& p) {
                                     return kLineStart <= p.RightNumber() && p.RightNumber() <= p.LeftNumber() && p.LeftNumber() <= kLineEnd;
                                 }};
    return rule;
}

void CheckTasks(const std::vector<WorkNumberSubtractUpToTen1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems, const ScreenRule& rule) {
    for (const WorkNumberSubtractUpToTen1Master& task : tasks) {
        // Comes first, as an empty result list would skip the loop below and pass unnoticed.
        if (task.ResultNumbers().empty() || task.LeftNumbers().empty())
            throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " has an empty list");
        // Each listed result must work by itself, since PickProblem fixes the result before it
        // looks at left numbers: results 1 and 2 with left number 3 need both 3 - 2 and 3 - 1.
        for (int result : task.ResultNumbers())
            if (Candidates(problems, task, result, rule).empty())
                throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " may draw the result " +
                                                          std::to_string(result) + ", but no problem with one of its left numbers " + rule.name);
    }
}

const WorkNumberSubtract1PatternMaster& PickProblem(const WorkNumberSubtractUpToTen1MasterTableObject& tasks, const std::string& tableName,
                                                    const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId, const ScreenRule& rule) {
    const WorkNumberSubtractUpToTen1Master& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    // Drawn before the problem, so a result is not favoured for having many problems.
    const int result = UsedValuesStatic::Get(task.ResultNumbers());
    // The temporary list lives until the end of the statement, and the reference returned is to a
    // table row, not into the list.
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(Candidates(problems, task, result, rule));
}

}  // namespace MyProject::NumberSubtractUpToTen
