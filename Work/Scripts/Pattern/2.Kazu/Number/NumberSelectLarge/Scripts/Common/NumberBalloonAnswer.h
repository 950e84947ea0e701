#pragma once

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
namespace NumberSelectOrderSmall2 {
class NumberBalloon;
}
}  // namespace MyProject

namespace MyProject::NumberSelectLargeRows {

// A tapped balloon: the answer sound, its number read, its hop or shake; a wrong one is a miss, a
// right one takes its checkmark. Returns isCorrect.
bool JudgeBalloon(const Platform::Component* owner, IWorkMixScene* scene, NumberSelectOrderSmall2::NumberBalloon* balloon, int number, bool isCorrect);

}  // namespace MyProject::NumberSelectLargeRows
