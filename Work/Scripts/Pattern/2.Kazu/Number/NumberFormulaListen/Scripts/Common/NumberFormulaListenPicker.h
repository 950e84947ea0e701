#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
}  // namespace MyProject

// How the listen-to-a-formula works choose a task's formula, its result and one wrong result. A row's
// "picker" names the draw:
// - "result": the task row's pattern ids are results (no repeat in the work scene), the wrong one
//   another of them;
// - "result_list": the results come from the task row's list (the second no-repeat value memory), the
//   formula's left number from its first numbers;
// - "first_number": the pattern ids are left numbers; the wrong result a number from 1 below the left
//   number, 2 when there is none;
// - "filtered": a formula row the task row lets through, not handed out before in the app's run; the
//   wrong result one more or one less (one more for 0, which has no number below it).
// "tasks" names the task row class: "pattern" (WorkTaskPatternMaster, read by "result" and
// "first_number") or one of the list rows (read by the other two); "formulas" the formula table's class.
namespace MyProject::NumberFormulaListen {

using Formula = WorkNumberAddition1PatternMasterBase;
using Formulas = std::vector<const Formula*>;

// A task row of the list pickers, whichever class it comes from. second is the right numbers a
// subtraction with ten may take (empty: any; only that class has it).
struct ListTask {
    int taskId = 0;
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> result;
    bool secondAndResultOptional = false;

    int TaskId() const { return taskId; }
};

struct Pick {
    const Formula* formula = nullptr;
    int correct = 0;
    int wrong = 0;
};

Pick PickByResult(const WorkTaskPatternMaster& task, const Formulas& formulas);
Pick PickByResultList(const ListTask& task, const Formulas& formulas);
Pick PickByFirstNumber(const WorkTaskPatternMaster& task, const Formulas& formulas);
Pick PickFiltered(const ListTask& task, const Formulas& formulas);

// The formula rows a task row of the filtered picker lets through, in table order: the left number in
// its first numbers and the result in its results; for the subtraction with ten an empty list of right
// numbers or results lets every row through.
Formulas Candidates(const ListTask& task, const Formulas& formulas);

// The load checks, so no draw can be endless and no screen shows two equal buttons or a wrong 0:
// "result" needs two different pattern ids a task, each the result of a formula row; "result_list"
// two different results, each with a formula row whose left number is listed; "first_number" pattern
// ids from 1, each the left number of a formula row; "filtered" a candidate for every task row.
// InvalidOperationException naming where, the task and the number.
void CheckPatternTasks(const std::vector<const WorkTaskPatternMaster*>& tasks, bool idsAreResults, const Formulas& formulas,
                       const std::string& where);
void CheckListTasks(const std::vector<ListTask>& tasks, bool filtered, const Formulas& formulas, const std::string& where);

// The task's pick by the row's picker, its tables checked once per work scene. InvalidOperationException
// naming the row for a task without a task row or a picker that cannot read the row's task table.
Pick PickFor(const WorkMixPatternSetupData& setupData);

// Whether the row's formulas have three numbers: the screen is then given the numbers, not the row.
bool IsThreeNumbers(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::NumberFormulaListen
