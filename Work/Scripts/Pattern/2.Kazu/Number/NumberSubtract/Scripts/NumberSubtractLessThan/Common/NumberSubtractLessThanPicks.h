#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

// What the less-than works on the number line from 1 to 9 share: a task row's left numbers, each with
// a problem whose result has a numeral on the line.
namespace MyProject::NumberSubtractLessThan {

inline constexpr int kLineStart = 1;
inline constexpr int kLineEnd = 9;

// Every left number of every row needs a problem taking at least one and leaving at least one, all on
// the line; otherwise InvalidOperationException naming the table and the task (a result of 0 has no
// numeral on a line from 1).
void CheckTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems);

// The rows checked, the task's row, a left number not drawn yet in this work scene, and a random problem with it.
WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId);
// The same from tables already read (a work row's).
WorkNumberSubtract1PatternMaster PickProblem(const WorkNumberSubtractLessThan1MasterTableObject& tasks, const std::string& tableName,
                                             const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId);

// The card screen: an amount R and the results of two problems taking it from different left numbers.
struct CardPick {
    int amount = 0;
    std::pair<int, int> results;
};

// Every row of the card screen needs an amount and, for each amount, problems taking it from at least two
// of its left numbers and leaving at least 1; otherwise InvalidOperationException naming the table and the task.
void CheckCardTasks(const std::vector<WorkNumberSubtractLessThan1Master>& tasks, const std::string& tableName,
                    const WorkNumberSubtract1PatternMasterTableObject& problems);

// The rows checked, the task's row, an amount not drawn yet in this work scene, and two problems with it.
// Registered for the card screen (NumberCompareCards) as the picker "less_than_cards".
CardPick PickCardProblems(const WorkNumberSubtractLessThan1MasterTableObject& tasks, const std::string& tableName,
                          const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId);

}  // namespace MyProject::NumberSubtractLessThan
