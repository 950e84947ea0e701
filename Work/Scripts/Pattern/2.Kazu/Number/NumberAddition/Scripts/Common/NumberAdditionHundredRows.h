#pragma once

namespace MyProject {
class UpToHundredSpriteMaster;
class WorkRow;
}  // namespace MyProject

// What the layouts of the additions up to one hundred read of their rows. One kind serves both
// families: the row's "picker" says which ("round_number": a round ten added, every quantity in ten
// pictures; "up_to_hundred": a one-digit number added to a two-digit one, in ten and one pictures),
// and its "step" how much one ten picture stands for.
namespace MyProject::NumberAdditionHundred {

enum class Family { RoundNumber, UpToHundred };

// By the row's "picker"; InvalidOperationException naming the row for any other picker.
Family FamilyOf(const WorkRow& row);

// The row's "step". It must be 10: 0 would divide by zero and 1 would draw ten times the pictures;
// InvalidOperationException naming the row otherwise.
int Step(const WorkRow& row);

// The things the task draws: a row of the picture table not used yet in this run.
const UpToHundredSpriteMaster& PickPictureRow();

}  // namespace MyProject::NumberAdditionHundred
