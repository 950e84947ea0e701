#pragma once
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkRow;
}

// How a subtraction work row draws its task's problem from its tables "tasks" and "problems"; the
// row's "picker" names the way:
// - "up_to_ten", "up_to_ten_result_on_line", "up_to_ten_both_on_line": a result of the within-ten task
//   row not drawn yet, a problem with it and a left number of the row (any fact; the left number and the
//   result on the line from 1 to 9; the left and the right number on it);
// - "few", "few_on_line": a pattern id of the task row is the larger number, the problem takes some and
//   leaves some (both numbers on the line);
// - "less_than": a left number of the less-than task row, a problem leaving at least 1 on the line;
// - the two-digit ways of NumberSubtractTwoDigitPicks ("carry_down", "up_to_nineteen", "up_to_hundred",
//   "ten_new" and their variants; the pairs "carry_down_pair", "up_to_nineteen_pair", "ten_new_pair"
//   through PickPair). A row with a "line" also has every problem its tasks may draw checked on it.
// - "round_number": a minuend of the task row (a pattern id), a problem taking whole tens and leaving 10 to 80.
// Every task row is checked against the rule first, so a table the screen cannot answer fails naming
// its task (InvalidOperationException).
namespace MyProject::NumberSubtractRowPicker {

WorkNumberSubtract1PatternMaster Pick(const WorkMixPatternSetupData& setupData);
// Two problems for the screens that show a pair; the row's picker must be a pair picker.
std::vector<WorkNumberSubtract1PatternMaster> PickPair(const WorkMixPatternSetupData& setupData);

// The first and last numeral of a line screen's number line, from the row's "line": "minuend" m - 9 .. m,
// "minuend_8" m - 8 .. m, "tens" T + 1 .. T + 9 (T the minuend's tens), "fixed" "line_start" .. "line_end".
// For a pair m is the larger minuend.
struct Bounds {
    int min = 0;
    int max = 0;
};
Bounds LineBounds(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem);
Bounds LineBounds(const WorkRow& row, const std::vector<WorkNumberSubtract1PatternMaster>& problems);
// The problem as a line screen shows it: the minuend and, as the result, the number its hops land on. A
// row whose kind has "on_line" "subtrahend" asks how much smaller the subtrahend is: the hops land on it.
WorkNumberSubtract1PatternMaster LineProblem(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem);
// A line screen shows its minuend's numeral and lands on the result's: either off the line fails
// naming the work and the problem (InvalidOperationException).
void CheckOnLine(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber);

// The row's title with "left" and "right" the problem's two numbers, shown and spoken.
void SetNumbersTitle(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber);

// The amount one numeral of the row's line and one step of its counter stand for: the row's "step"
// where its kind takes one (the round tens), else 1.
int Step(const WorkRow& row);

// The number buttons' choices around the answer as the row bounds them: "choice_count" numbers within
// "choice_range" of it, from "choice_min" to "choice_max"; with a step above 1 the answer and two
// multiples of the step at most two steps from it.
std::vector<int> ChoiceNumbers(const WorkRow& row, int correctNumber);

}  // namespace MyProject::NumberSubtractRowPicker
