#pragma once

namespace MyProject {

class IWorkMixScene;

// The questions of the count-on screens: the number that is the right number more than the left
// number, asked three ways.
namespace NumberAdditionNumberLineTitle {
enum class Kind { MakeBigger, ChooseBigger, DragToBigger };
void Set(IWorkMixScene& scene, Kind kind, int leftNumber, int rightNumber);
}  // namespace NumberAdditionNumberLineTitle

}  // namespace MyProject
