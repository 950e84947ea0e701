/*
 * Draws the numbers for the less-than works from master tables: PickProblem gives one problem for
 * a task, PickCardProblems an amount with two results. Both first check the whole task table, not
 * only the task asked for, so a bad row throws whichever task is played and the draws after the
 * check have something to draw from. Left numbers and amounts are drawn through UsedValuesStatic,
 * problem rows at random. The card picker also registers itself by name during static
 * initialisation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include <algorithm>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardPicks.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractLessThan {

namespace {
// The stored result also has to be the true difference. 7 − 3 = 4 fits; 7 − 7 = 0 leaves too
// little and 12 − 5 = 7 starts past the line. A left number of 1 can never fit, since at least 1
// must be taken and at least 1 must remain.
bool Fits(const WorkNumberSubtract1PatternMaster& p, int leftNumber) {
    return p.LeftNumber() == leftNumber && p.LeftNumber() <= kLineEnd && p.RightNumber() >= 1 && p.ResultNumber() >= kLineStart &&
           p.LeftNumber() - p.RightNumber() == p.ResultNumber();
}
// One problem per left number of the task that takes amount and leaves at least 1, in table order.
std::vector<const WorkNumberSubtract1PatternMaster*> CardProblems(const WorkNumberSubtractLessThan1Master& task, int amount,
                                                                  const WorkNumberSubtract1PatternMasterTableObject& problems) {
    // The pointers lead into problems, so that table has to outlive the returned list.
    std::vector<const WorkNumberSubtract1PatternMaster*> out;
    for (const WorkNumberSubtract1PatternMaster& p : problems.All()) {
        const bool ofTask = std::find(task.LeftNumbers().begin(), task.LeftNumbers().end(), p.LeftNumber()) != task.LeftNumbers().end();
        // Keeping one row per left number makes the results differ too, because the amount is the
        // same: for 3, the rows 5 − 3 = 2 and 8 − 3 = 5.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto* q) { return q->LeftNumber() == p.LeftNumber(); });
        // Unlike Fits, this sets no upper bound on the left number. An amount of 0 matches
        // nothing, so CheckCardTasks rejects it.
        if (ofTask && !seen && p.RightNumber() == amount && amount >= 1 && p.ResultNumber() >= 1 && p.LeftNumber() - p.RightNumber() == p.ResultNumber())
            out.push_back(&p);
    }
    return out;
}
}  // namespace

void CheckTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems) {
    for (const WorkNumberSubtractLessThan1Master& task : tasks) {
        if (task.LeftNumbers().empty())
            throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " has no left number");
        // Each left number is tested because PickProblem may draw whichever one is listed; one
        // without a fitting problem would leave it an empty list.
        for (int left : task.LeftNumbers())
            if (std::none_of(problems.All().begin(), problems.All().end(), [&](const auto& p) { return Fits(p, left); }))
                throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " may draw the left number " +
                                                          std::to_string(left) + ", but no problem leaves a result on the number line from 1 to 9");
    }
}

WorkNumberSubtract1PatternMaster PickProblem(const WorkNumberSubtractLessThan1MasterTableObject& tasks, const std::string& tableName,
                                             const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId) {
    CheckTasks(tasks.All(), tableName, problems);
    const WorkNumberSubtractLessThan1Master& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    const int left = UsedValuesStatic::Get(task.LeftNumbers());
    // CheckTasks has already found at least one fitting row for each left number, so the pick
    // below has a row to dereference.
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    for (const WorkNumberSubtract1PatternMaster& p : problems.All())
        if (Fits(p, left)) rows.push_back(&p);
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

// The tables loaded here are needed only during the call, as the problem comes back by value.
WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId) {
    return PickProblem(*WorkNumberSubtractLessThan1Master::LoadTableObject(masterTable), masterTable,
                       *WorkNumberSubtract1PatternMasterTableObject::Load(patternMasterTable), taskId);
}

void CheckCardTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                    const WorkNumberSubtract1PatternMasterTableObject& problems) {
    for (const WorkNumberSubtractLessThan1Master& task : tasks) {
        const std::string where = tableName + ": task " + std::to_string(task.TaskId());
        // An entry of -1 is skipped as no amount. An empty list satisfies none_of as well, so it
        // throws here too.
        if (std::none_of(task.RightNumbers().begin(), task.RightNumbers().end(), [](int r) { return r != -1; }))
            throw Platform::InvalidOperationException(where + " has no amount");
        // Two is the least the pick can work with: PickCardProblems reads rows[0] and rows[1]
        // relying on this count.
        for (int amount : task.RightNumbers())
            if (amount != -1 && CardProblems(task, amount, problems).size() < 2)
                throw Platform::InvalidOperationException(where + " may draw the amount " + std::to_string(amount) +
                                                          ", but fewer than two of its left numbers leave at least 1 after it");
    }
}

CardPick PickCardProblems(const WorkNumberSubtractLessThan1MasterTableObject& tasks, const std::string& tableName,
                          const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId) {
    CheckCardTasks(tasks.All(), tableName, problems);
    const WorkNumberSubtractLessThan1Master& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    // The -1 entries are dropped before the draw, so that UsedValuesStatic cannot return one as
    // the amount.
    std::vector<int> amounts;
    for (int r : task.RightNumbers())
        if (r != -1) amounts.push_back(r);
    CardPick pick;
    pick.amount = UsedValuesStatic::Get(amounts);
    std::vector<const WorkNumberSubtract1PatternMaster*> rows = CardProblems(task, pick.amount, problems);
    // The shuffle decides both which two problems are used and which result comes first.
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    pick.results = {rows[0]->ResultNumber(), rows[1]->ResultNumber()};
    return pick;
}

namespace {
// The card screen's rows: the cards carry the results, the panels the left numbers.
[[maybe_unused]] const bool kCardPicker = NumberCompareCards::RegisterPicker("less_than_cards", [](const WorkMixPatternSetupData& setupData) {
    // Runs when the picker is called, not when it is registered. The table path is passed along so
    // that an exception can name the table.
    WorkRowTables& tables = setupData.Tables();
    const CardPick pick = PickCardProblems(tables.Get<WorkNumberSubtractLessThan1Master>("tasks"), setupData.Row().TablePath("tasks"),
                                           tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems"), setupData.TaskId());
    // The left numbers are not handed on, but each is its result plus the amount: results 2 and 5
    // with amount 3 stand for 5 and 8.
    return NumberCompareCards::CardTask{pick.amount, pick.results};
});
}  // namespace

}  // namespace MyProject::NumberSubtractLessThan
