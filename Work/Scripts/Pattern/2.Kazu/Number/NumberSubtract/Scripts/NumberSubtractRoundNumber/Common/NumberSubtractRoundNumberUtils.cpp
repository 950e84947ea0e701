/*
 * Checks and draws subtractions of whole tens for a task row. One predicate, Fits, decides which
 * problems belong to a minuend, and the check, the draw and the listing all go through it, so they
 * agree on what is allowed. The draw checks the whole table first, then takes an unused minuend
 * and tries results until one has a problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/Common/NumberSubtractRoundNumberUtils.h"
#include <algorithm>
#include <set>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractRoundNumber {

namespace {

bool IsResult(int number) { return std::find(RESULT_NUMBERS.begin(), RESULT_NUMBERS.end(), number) != RESULT_NUMBERS.end(); }

// Accepts 70 - 30 = 40. Refuses 70 - 70, as 0 is not a listed result, and 45 - 30, as 15 is not.
// The difference is recomputed, so a row whose stored result does not match its operands is
// refused too.
bool Fits(const WorkNumberSubtract1PatternMaster& p, int leftNumber) {
    return p.LeftNumber() == leftNumber && IsResult(p.ResultNumber()) && p.LeftNumber() - p.RightNumber() == p.ResultNumber() && p.RightNumber() > 0 &&
           p.RightNumber() % 10 == 0;
}

// Shared by the check and the draw, so both fail with the same message.
std::string Where(const std::string& tableName, int taskId, int leftNumber) {
    return tableName + ": task " + std::to_string(taskId) + ": no round-ten problem leaving 10 to 80 from the minuend " + std::to_string(leftNumber);
}

}  // namespace

// Stops at the first bad row. A minuend of 10 fails here, for instance, because taking away at
// least 10 leaves nothing.
void CheckTasks(const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName, const Problems& problems) {
    for (const WorkTaskPatternMaster& task : tasks) {
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " has no minuend");
        for (int left : task.PatternIds())
            if (std::none_of(problems.All().begin(), problems.All().end(), [left](const auto& p) { return Fits(p, left); }))
                throw Platform::InvalidOperationException(Where(tableName, task.TaskId(), left));
    }
}

// Checks all tasks and not just taskId, so a bad row elsewhere in the table also stops this draw.
// The problem is returned as a copy.
WorkNumberSubtract1PatternMaster GetPatternMaster(const Tasks& tasks, const std::string& tableName, const Problems& problems, int taskId) {
    CheckTasks(tasks.All(), tableName, problems);
    const WorkTaskPatternMaster& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    const int left = UsedPatternIds::GetUnusedPatternId(task);
    // The result picker starts over once every result is used, so it hands out each of them before this ends.
    std::set<int> tried;
    // A set ignores repeats, so the loop ends only after eight different results have failed. For
    // the minuend 30 only 10 and 20 can match; drawing 50 leaves the pool empty and the next
    // result is tried.
    while (tried.size() < RESULT_NUMBERS.size()) {
        const int result = UsedValuesStatic2::Get(RESULT_NUMBERS);
        tried.insert(result);
        std::vector<const WorkNumberSubtract1PatternMaster*> pool;
        for (const WorkNumberSubtract1PatternMaster& p : problems.All())
            if (Fits(p, left) && p.ResultNumber() == result) pool.push_back(&p);
        // The random pick is made only from a pool that has something in it.
        if (!pool.empty()) return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    }
    throw Platform::InvalidOperationException(Where(tableName, taskId, left));
}

// The pointers refer to rows of the given table, which must outlive the list. A minuend listed
// twice in the task yields its problems twice.
std::vector<const WorkNumberSubtract1PatternMaster*> TaskProblems(const WorkTaskPatternMaster& task, const Problems& problems) {
    std::vector<const WorkNumberSubtract1PatternMaster*> out;
    for (const WorkNumberSubtract1PatternMaster& p : problems.All())
        for (int left : task.PatternIds())
            if (Fits(p, left)) out.push_back(&p);
    return out;
}

}  // namespace MyProject::NumberSubtractRoundNumber
