#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
template <class Row>
class MasterTableObject;
class WorkNumberGreaterThan1Master;
class WorkMixPatternSetupData;
}  // namespace MyProject

// How the greater-than works draw a task's problem. A task row gives the amounts b the task may ask
// (RightNumbers) and the totals c (TotalNumbers); the works ask for the number b more than a, which
// is c. A row is checked when its table is read, so no task is left without a right answer.
namespace MyProject::NumberAdditionGreaterThan {

// A task row as the picks read it.
struct GreaterThanTask {
    int taskId = 0;
    std::vector<int> rightNumbers;
    std::vector<int> totalNumbers;
};

// The number lines of the one-digit screens run from 1 to 10.
constexpr int MAX_TOTAL = 10;

// The rows of a greater-than task table (a WorkNumberGreaterThan1MasterTableObject by resource path).
std::vector<GreaterThanTask> LoadTasks(const std::string& masterTable);
// The same from a table already read (a work row's).
std::vector<GreaterThanTask> TasksOf(const MasterTableObject<WorkNumberGreaterThan1Master>& table);

// InvalidOperationException naming the table and the task id of the first row that leaves its task
// without a right answer: no totals, a total outside 1 to MAX_TOTAL or without a problem; with
// isPairs (the card screen) no amounts, or an amount that fewer than two different totals of the row
// reach.
void CheckTaskRows(const std::vector<GreaterThanTask>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                   const std::string& tableName, bool isPairs);

// The line screens' problem: a total of the row not drawn yet in the work scene and a random problem with
// it. With fixesFirstTask the first task asks 1 more than 2, whatever the table holds.
WorkNumberAddition1PatternMaster PickProblem(const std::vector<GreaterThanTask>& rows, const WorkNumberAddition1PatternMasterTableObject& problems,
                                             int taskId, bool fixesFirstTask);

// The card screen's amount d and two different totals of the row, each with a problem that adds d.
struct AmountAndTotals {
    int amount = 0;
    std::pair<int, int> totals;
};
AmountAndTotals PickAmountAndTotals(const GreaterThanTask& row, const WorkNumberAddition1PatternMasterTableObject& problems);

// The line screens' problem from a work row's tables "tasks" and "problems" (the rows checked first):
// the row pickers "greater_than_totals" and "greater_than_totals_first_fixed" (its first task fixed as
// above; NumberAdditionRowPicker).
WorkNumberAddition1PatternMaster PickRowProblem(const WorkMixPatternSetupData& setupData);

// Checks the rows, then finds the task's row; InvalidOperationException when none has it; masterTable
// names them in messages. The card screen (NumberCompareCards) draws through it as the picker "greater_than_cards".
GreaterThanTask FindTask(const std::vector<GreaterThanTask>& rows, const std::string& masterTable, const WorkNumberAddition1PatternMasterTableObject& problems,
                         int taskId, bool isPairs);

}  // namespace MyProject::NumberAdditionGreaterThan
