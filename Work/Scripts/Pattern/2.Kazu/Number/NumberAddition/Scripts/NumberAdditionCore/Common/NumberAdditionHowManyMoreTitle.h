#pragma once

namespace MyProject {

class IWorkMixScene;

// The question of the how-many-more screens that show numbers only: how much bigger is the total
// than the left number.
namespace NumberAdditionHowManyMoreTitle {
void SetNumbersTitle(IWorkMixScene& scene, int totalNumber, int leftNumber);
}  // namespace NumberAdditionHowManyMoreTitle

}  // namespace MyProject
