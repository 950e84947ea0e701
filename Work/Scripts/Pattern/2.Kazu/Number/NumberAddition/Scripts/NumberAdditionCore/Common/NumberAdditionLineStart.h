#pragma once

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
class WorkRow;
}  // namespace MyProject

// Where the number line of a count-on screen starts, from its row's "line_start":
// - "start_number": the row's "start_number" (on the screens that read it so, 0 for the left number);
// - "zero": 0, for a line in steps of ten;
// - "left_tens": the left number's tens, so a problem that does not carry has both numbers on it;
// - "left_tens_and_one": one above them, for a line whose first place is never a left number.
namespace MyProject::NumberAdditionLineStart {

// zeroIsLeft: the screen reads a "start_number" of 0 as the left number.
int Of(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem, bool zeroIsLeft);

// The left number and the total stand on a line of `count` marks from `start` in steps of `step`;
// InvalidOperationException naming the work and the task otherwise, before any screen is built.
void Check(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& problem, int start, int step, int count);

// The same for every problem the task's row may draw (NumberAdditionRowPicker::TaskProblems), each on
// the line the row starts for it, so a row that could ever leave a sum off its line fails on its first
// task, not on the one that draws it.
void CheckTask(const WorkMixPatternSetupData& setupData, bool zeroIsLeft, int step, int count);

}  // namespace MyProject::NumberAdditionLineStart
