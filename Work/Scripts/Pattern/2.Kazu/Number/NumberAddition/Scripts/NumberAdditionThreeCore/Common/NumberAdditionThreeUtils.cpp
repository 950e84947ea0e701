/*
 * Chooses the problems for the three-number addition screens. The task rows are read from one of
 * two tables and brought to a common shape, checked against the problem table, and then used to
 * draw a total and a problem that makes it. OtherRow finds a problem whose result is one away, and
 * the neighbour check on the tasks exists to guarantee that such a problem can be found. Data that
 * cannot be used ends in an InvalidOperationException that names the task or number concerned.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"
#include <algorithm>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTermsQuestion.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Master/Generated/WorkNumberAdditionThreeTaskMasters.h"

namespace MyProject::NumberAdditionThree {

namespace {

// Works for any row type with TaskId and ResultNumbers, which lets the two task tables share the
// code that follows.
template <class Row>
std::vector<TaskTotals> Convert(const MasterTableObject<Row>& table) {
    std::vector<TaskTotals> out;
    for (const Row& row : table.All()) out.push_back({row.TaskId(), row.ResultNumbers()});
    return out;
}

bool HasResult(const Problems& problems, int result) {
    return std::any_of(problems.All().begin(), problems.All().end(), [result](const Problem& p) { return p.ResultNumber() == result; });
}

std::string Task(const std::string& where, int taskId) { return where + ": task " + std::to_string(taskId); }

}  // namespace

// The row's "picker" decides as which type the table "tasks" is read, so the two must agree; an
// unknown picker throws with the row's id.
std::vector<TaskTotals> TaskRows(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const std::string& picker = setupData.Row().String("picker");
    if (picker == "carry_up") return Convert(tables.Get<WorkNumberAdditionThreeCarryUp1Master>("tasks"));
    if (picker == "new") return Convert(tables.Get<WorkNumberAdditionThreeNew1Master>("tasks"));
    throw Platform::InvalidOperationException("three-number addition " + setupData.Row().Id() + ": no picker " + picker);
}

// Stops at the first problem found. An empty list is refused up front, because the draw needs at
// least one total to choose from.
void CheckTasks(const std::vector<TaskTotals>& tasks, const Problems& problems, const Limits& limits, const std::string& where) {
    for (const TaskTotals& task : tasks) {
        if (task.totals.empty()) throw Platform::InvalidOperationException(Task(where, task.taskId) + " lists no total");
        for (int total : task.totals) {
            const std::string what = Task(where, task.taskId) + ": the total " + std::to_string(total);
            if (total < 0) throw Platform::InvalidOperationException(what + " is below 0");
            // A negative maxResult switches this limit off. With maxResult 9 a total of 9 passes
            // and 10 is refused.
            if (limits.maxResult >= 0 && total > limits.maxResult)
                throw Platform::InvalidOperationException(what + " is above " + std::to_string(limits.maxResult) + ", more than one digit to write");
            if (!HasResult(problems, total)) throw Platform::InvalidOperationException(what + " has no problem");
            // One neighbour is enough: a total of 12 passes if some problem makes 11 or 13.
            // Without either, OtherRow would throw for that total.
            if (limits.needsNeighbour && !HasResult(problems, total - 1) && !HasResult(problems, total + 1))
                throw Platform::InvalidOperationException(what + " has no problem one more or one less");
        }
    }
}

const Problem& GetFormulaMaster(const WorkMixPatternSetupData& setupData, const Limits& limits) {
    WorkRowTables& tables = setupData.Tables();
    const Problems& problems = tables.GetObject<Problems>("problems");
    const std::vector<TaskTotals> tasks = TaskRows(setupData);
    const std::string where = "three-number addition " + setupData.Row().Id();
    // Placed before the draw, so bad rows are reported by task and total before a problem is
    // chosen.
    tables.CheckOnce([&] { CheckTasks(tasks, problems, limits, where); });
    const int taskId = setupData.TaskId();
    // If two rows had the same task id, the first would be used.
    const auto task = std::find_if(tasks.begin(), tasks.end(), [taskId](const TaskTotals& t) { return t.taskId == taskId; });
    if (task == tasks.end()) throw Platform::InvalidOperationException(Task(where, taskId) + " has no task row");
    // The total is drawn first and the problem second, so how many problems make a total has no
    // effect on the choice of the total.
    const auto draw = [&] {
        const int total = UsedValuesStatic::Get(task->totals);
        // Pointers into the problem table, not copies, which is what allows the function to return
        // a reference to the row itself.
        std::vector<const Problem*> pool;
        for (const Problem& problem : problems.All())
            if (problem.ResultNumber() == total) pool.push_back(&problem);
        if (pool.empty()) throw Platform::InvalidOperationException(Task(where, taskId) + ": the total " + std::to_string(total) + " has no problem");
        return Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    };
    // Problems are compared by the question they ask and not by their address. The returned
    // reference points into the table, so it must not be used after the table is gone.
    return *AskedInScene::DrawNew(draw, [](const Problem* problem) { return NumberTermsQuestion::Of(*problem); });
}

// For a result of 12 the pool holds the problems that make 11 or 13. Each problem is an entry of
// its own, so the neighbour made by more problems has more entries in the pool.
const Problem& OtherRow(const Problems& problems, int result) {
    std::vector<const Problem*> pool;
    for (const Problem& problem : problems.All())
        if (problem.ResultNumber() == result - 1 || problem.ResultNumber() == result + 1) pool.push_back(&problem);
    if (pool.empty())
        throw Platform::InvalidOperationException("three-number addition: no problem one more or one less than " + std::to_string(result));
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
}

std::vector<int> ChoiceNumbers(int result, int maxNumber) { return ChoiceNumbersCreator::Create(result, 5, maxNumber, 3, 0); }

}  // namespace MyProject::NumberAdditionThree
