#pragma once

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;

// The questions of the count-on screens: the number that is the right number more than the left
// number, asked three ways.
namespace NumberAdditionNumberLineTitle {
enum class Kind { MakeBigger, ChooseBigger, DragToBigger };
void Set(IWorkMixScene& scene, Kind kind, int leftNumber, int rightNumber);
// The row's title with the values "left" and "right" when the task is a row; otherwise the question above.
void Set(const WorkMixPatternSetupData& setupData, Kind kind, int leftNumber, int rightNumber);
}  // namespace NumberAdditionNumberLineTitle

}  // namespace MyProject
