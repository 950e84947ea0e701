/*
 * Draws the problems of the greater-than works from task rows and a problem table. Rows are first
 * turned into GreaterThanTask values and checked against the problems. From there PickRowProblem
 * and PickProblem draw a total and a problem with it, while FindTask and PickAmountAndTotals draw
 * an amount with two totals. The second path is also registered under a picker name when the
 * program's statics are initialised.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"
#include <algorithm>
#include <map>
#include <set>
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTableMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionGreaterThan {

namespace Picker = NumberAdditionProblemPicker;

namespace {
constexpr int kFixedTaskId = 1;
const std::vector<int> kFixedTotals{3};

// The first task asks 1 more than 2; its total is drawn all the same, so the scene's picker knows
// it came up.
WorkNumberAddition1PatternMaster FixedProblem() {
    // The list holds just 3, so the problem is 2 + 1 = 3; the second number is worked out from the
    // total to keep the three in agreement.
    const int total = UsedValuesStatic::Get(kFixedTotals);
    return WorkNumberAddition1PatternMaster(2, total - 2, total);
}

// The row's totals that some problem reaches by adding exactly this amount. With totals {3, 5, 5},
// amount 2 and the problems 1 + 2, 3 + 2 and 4 + 1 the result is {3, 5}: 4 + 1 adds the wrong
// amount, and the set drops repeats.
std::set<int> TotalsReaching(const GreaterThanTask& row, const WorkNumberAddition1PatternMasterTableObject& problems, int amount) {
    std::set<int> out;
    for (const WorkNumberAddition1PatternMaster& p : problems.All())
        if (p.SecondNumber() == amount && std::find(row.totalNumbers.begin(), row.totalNumbers.end(), p.ResultNumber()) != row.totalNumbers.end())
            out.insert(p.ResultNumber());
    return out;
}
}  // namespace

std::vector<GreaterThanTask> LoadTasks(const std::string& masterTable) { return TasksOf(*WorkNumberGreaterThan1Master::LoadTableObject(masterTable)); }

// Copies the numbers out, so the rows don't depend on the table afterwards.
std::vector<GreaterThanTask> TasksOf(const MasterTableObject<WorkNumberGreaterThan1Master>& table) {
    std::vector<GreaterThanTask> out;
    for (const WorkNumberGreaterThan1Master& row : table.All()) out.push_back({row.TaskId(), row.RightNumbers(), row.TotalNumbers()});
    return out;
}

void CheckTaskRows(const std::vector<GreaterThanTask>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                   const std::string& tableName, bool isPairs) {
    // Goes through all rows, not just the current task's, so a bad row shows up whichever task is
    // opened.
    for (const GreaterThanTask& row : rows) {
        const std::string where = tableName + " task " + std::to_string(row.taskId);
        if (row.totalNumbers.empty()) throw Platform::InvalidOperationException(where + ": no totals");
        for (int total : row.totalNumbers) {
            // Tested before the lookup, so a total of 11 is reported as out of range and not as
            // lacking a problem.
            if (total < 1 || total > MAX_TOTAL)
                throw Platform::InvalidOperationException(where + ": total " + std::to_string(total) + " is outside 1 to " + std::to_string(MAX_TOTAL));
            if (!Picker::FindByTotal(problems, total)) throw Platform::InvalidOperationException(where + ": no problem has the total " + std::to_string(total));
        }
        // The line screens draw by total alone, so a row without amounts is fine for them.
        if (!isPairs) continue;
        if (row.rightNumbers.empty()) throw Platform::InvalidOperationException(where + ": no amounts");
        // Any amount may be drawn later, so each one needs two totals. For amount 2 and totals {3,
        // 4} the table must hold both 1 + 2 and 2 + 2.
        for (int amount : row.rightNumbers)
            if (TotalsReaching(row, problems, amount).size() < 2)
                throw Platform::InvalidOperationException(where + ": fewer than two of its totals are " + std::to_string(amount) + " more than a number");
    }
}

GreaterThanTask FindTask(const std::vector<GreaterThanTask>& rows, const std::string& masterTable, const WorkNumberAddition1PatternMasterTableObject& problems,
                         int taskId, bool isPairs) {
    CheckTaskRows(rows, problems, masterTable, isPairs);
    // If two rows share a task id, the first one wins.
    const auto row = std::find_if(rows.begin(), rows.end(), [taskId](const GreaterThanTask& r) { return r.taskId == taskId; });
    if (row == rows.end()) throw Platform::InvalidOperationException("greater-than work: no task row for task id " + std::to_string(taskId));
    return *row;
}

WorkNumberAddition1PatternMaster PickProblem(const std::vector<GreaterThanTask>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                                             int taskId, bool fixesFirstTask) {
    // Leaves before the search, so the fixed task needs no row in the table.
    if (fixesFirstTask && taskId == kFixedTaskId) return FixedProblem();
    const auto row = std::find_if(rows.begin(), rows.end(), [taskId](const GreaterThanTask& r) { return r.taskId == taskId; });
    if (row == rows.end()) throw Platform::InvalidOperationException("greater-than work: no task row for task id " + std::to_string(taskId));
    // The total is drawn first and the problem second, so a total with many problems is no
    // likelier than one with few. The rows should have passed CheckTaskRows, since their totals
    // aren't tested again here.
    return Picker::PickByTotal(problems, Picker::DrawTotal(row->totalNumbers));
}

WorkNumberAddition1PatternMaster PickRowProblem(const WorkMixPatternSetupData& setupData) {
    const bool fixesFirstTask = setupData.Row().Is("picker", "greater_than_totals_first_fixed");
    // Returns before the tables are fetched, so the fixed task doesn't depend on them. The same
    // test in PickProblem serves callers that bring their own rows.
    if (fixesFirstTask && setupData.TaskId() == kFixedTaskId) return FixedProblem();
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    const std::vector<GreaterThanTask> rows = TasksOf(tables.Get<WorkNumberGreaterThan1Master>("tasks"));
    CheckTaskRows(rows, problems, setupData.Row().TablePath("tasks"), false);
    return PickProblem(rows, problems, setupData.TaskId(), fixesFirstTask);
}

AmountAndTotals PickAmountAndTotals(const GreaterThanTask& row, const WorkNumberAddition1PatternMasterTableObject& problems) {
    AmountAndTotals out;
    // DrawTotal picks from whatever list it is given; here that is the amounts.
    out.amount = Picker::DrawTotal(row.rightNumbers);
    std::vector<int> totals;
    for (int total : TotalsReaching(row, problems, out.amount)) totals.push_back(total);
    // Covers rows that were not checked for pairs; without it totals[1] could read past the end.
    if (totals.size() < 2)
        throw Platform::InvalidOperationException("greater-than work: task " + std::to_string(row.taskId) + " has fewer than two totals " +
                                                  std::to_string(out.amount) + " more than a number");
    // The set hands the totals over in ascending order, so the shuffle decides both which two are
    // used and which comes first: {3, 4, 6} may give 6 and 3.
    Sorvel::EnumerableExtensionMethods::Shuffle(totals);
    out.totals = {totals[0], totals[1]};
    return out;
}

namespace {
// The card screen's rows: the cards carry the totals, the panels the numbers the amount smaller.
[[maybe_unused]] const bool kCardPicker = NumberCompareCards::RegisterPicker("greater_than_cards", [](const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    // Checking with isPairs set means whichever amount is drawn below has its two totals.
    const GreaterThanTask row =
        FindTask(TasksOf(tables.Get<WorkNumberGreaterThan1Master>("tasks")), setupData.Row().TablePath("tasks"), problems, setupData.TaskId(), true);
    const AmountAndTotals pick = PickAmountAndTotals(row, problems);
    return NumberCompareCards::CardTask{pick.amount, pick.totals};
});
}  // namespace

}  // namespace MyProject::NumberAdditionGreaterThan
