#pragma once
#include <string>

namespace MyProject {

class WorkRow;
class WorkMixPatternSetupData;

// What one picture or one mark of a line stands for on the screens that count in round tens as well
// as in ones: the row's "step".
namespace NumberAdditionStep {

// The row's step. A row drawing round-ten problems (picker "round_number") draws bundles of ten, so
// any other step is refused: 0 would divide by zero and 1 would draw ten times the pictures.
int Of(const WorkRow& row);

// Refuses a number that no mark of a line from startNumber by step with marks places stands for
// (below the start, between two marks or past the last), naming the work and the task.
void CheckOnLine(const WorkMixPatternSetupData& setupData, const std::string& what, int number, int startNumber, int step, int marks);

// Refuses a number that is no whole count of step, naming the work and the task.
void CheckWholeSteps(const WorkMixPatternSetupData& setupData, const std::string& what, int number, int step);

// Refuses an addition whose single ones fill a bundle (leftNumber mod step + rightNumber mod step is step
// or more): its sum's ones would not be the two groups' ones together. Names the work and the task.
void CheckNoCarry(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int step);

// What a screen of bundles can draw: with single ones beside them an addition that does not carry,
// with bundles alone two whole counts of step.
void CheckDrawable(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int step, bool withOnes);

}  // namespace NumberAdditionStep
}  // namespace MyProject
