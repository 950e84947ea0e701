#pragma once

namespace MyProject {

class WorkMixPatternSetupData;

// The questions of the count-on screens: the number that is the right number more than the left
// number, asked three ways.
namespace NumberAdditionNumberLineTitle {
enum class Kind { MakeBigger, ChooseBigger, DragToBigger };
// The row's title with the values "left" and "right", or that of the kind's own core (26, 27 and 44)
// for a work without a title of its own.
void Set(const WorkMixPatternSetupData& setupData, Kind kind, int leftNumber, int rightNumber);
}  // namespace NumberAdditionNumberLineTitle

}  // namespace MyProject
