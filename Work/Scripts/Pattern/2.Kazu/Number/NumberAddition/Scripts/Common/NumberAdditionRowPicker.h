#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class WorkRow;
enum class NumberEffectSpeedType : int;
}  // namespace MyProject

// How an addition work row draws its task's problem from its tables "tasks" and "problems"; the row's
// "picker" names the way. The pickers "<table>_totals" take the task row of that task table, a total of
// it not drawn yet in this work scene, and a random problem with that total:
// - "and_totals" (WorkNumberAddition1Master), "lack_totals" (WorkNumberLack1Master), "make_total_totals"
//   (WorkNumberAddition2Master), "formula_totals" (WorkNumberAdditionFormula1Master, its rows checked as
//   the formula works check them), "draw_totals" (WorkNumberAddition3Master),
//   "zero_totals" (WorkNumberAdditionZero1Master), "of_ten_totals" (WorkNumberAdditionOfTen1Master);
// - "zero_totals_from_zero": the same as "zero_totals" among the problems 0 + n;
// - "of_ten_totals_ten_and": the same as "of_ten_totals" among the problems 10 + n;
// - "pattern_total": the task row's pattern ids are totals (WorkTaskPatternMaster); one not drawn yet,
//   a problem with it;
// - "pattern_total_left_above_ten": the same among the problems whose left number is above ten.
// - "pattern_total_on_line": the same with the totals below the row's "totals_below" and among the
//   problems whose right number is below its "right_numbers_below" (0: no bound), so a short line holds them.
// - "greater_than_totals" (Pick only): the greater-than rows (WorkNumberGreaterThan1Master, checked as
//   NumberAdditionGreaterThan checks them): a total of the task row not drawn yet and a random problem
//   with it; "greater_than_totals_first_fixed" the same, but task 1 asks 1 more than 2.
// - "round_number" (Pick only): the round-ten additions (WorkNumberAdditionRoundNumber1Master, see
//   NumberAdditionRoundNumberUtils); "up_to_hundred" (Pick only): a one-digit number added to a two-digit
//   one (WorkNumberAdditionUpToHundred1Master, see NumberAdditionUpToHundredUtils). Both check the task
//   row against the problems first. "up_to_hundred_left_ones" (Pick only): the same among the problems
//   whose first addend does not end in 0, failing naming the task when none of a number's tens is left.
// A task without a row, or a total no problem has, throws InvalidOperationException, so the host
// reports the task.
namespace MyProject::NumberAdditionRowPicker {

WorkNumberAddition1PatternMaster Pick(const WorkMixPatternSetupData& setupData);

// draw() again while it gives a problem this work scene asked, as Pick does (AskedInScene::DrawNew):
// for the screens that draw their problem their own way.
WorkNumberAddition1PatternMaster DrawNewProblem(const std::function<WorkNumberAddition1PatternMaster()>& draw);

// The task's total as the picker draws it, before any problem is chosen.
int DrawTotal(const WorkMixPatternSetupData& setupData);

// The which-one screens' pair: a problem with the drawn total and one a total away, both among the
// problems with a total below `below` when it is above 0. InvalidOperationException when either is missing.
std::pair<WorkNumberAddition1PatternMaster, WorkNumberAddition1PatternMaster> PickPair(const WorkMixPatternSetupData& setupData, int below);

// The yes-or-no screens' sum: on a fair coin a problem with the drawn total, otherwise one a total away;
// the asked total either way. InvalidOperationException when the coin shows a missing neighbour.
struct ShownSum {
    WorkNumberAddition1PatternMaster problem;
    int total;
};
ShownSum PickShownSum(const WorkMixPatternSetupData& setupData);

// Every problem Pick may return for the task, for the pickers of the additions up to one hundred
// (those that can list them); empty for the others.
std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkMixPatternSetupData& setupData);

// The row's "speed": how fast the count runs after the right answer.
NumberEffectSpeedType Speed(const WorkRow& row);

// A choice layout's task from its row: the drawn problem, the layout's choices for it
// (Core::ChoiceNumbers(row, problem)) and the row's speed.
template <class Core>
Platform::Task<> SetupWithChoicesAsync(Core& core, const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = Pick(setupData);
    co_await core.SetupAsync(setupData, problem, Core::ChoiceNumbers(setupData.Row(), problem), Speed(setupData.Row()));
}

}  // namespace MyProject::NumberAdditionRowPicker
