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
// - "round_number": a minuend of the task row (a pattern id), a problem taking whole tens and leaving 10 to 80.
// Every task row is checked against the rule first, so a table the screen cannot answer fails naming
// its task (InvalidOperationException).
namespace MyProject::NumberSubtractRowPicker {

WorkNumberSubtract1PatternMaster Pick(const WorkMixPatternSetupData& setupData);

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
