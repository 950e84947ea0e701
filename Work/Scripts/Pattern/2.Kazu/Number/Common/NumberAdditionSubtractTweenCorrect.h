#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;

// The correct feedback of a formula shown as separate texts: each part hops while it is read, the
// first number, the sign, the second number, the equals sign and the result. A subtraction work
// passes isSubtract = true and its texts in the same order; only the sign's voice differs. The task
// ends once the last voice has started; a caller that wants silence waits afterwards.
namespace NumberAdditionSubtractTweenCorrect {

// numbers: left, right, result (a missing one reads as 0); formulaComponents: left text, sign,
// right text, equals sign, result text (a missing or null one is absent). Without the equals sign or
// the result, the formula ends at the right number.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene,
                                  const std::vector<int>& numbers, const std::vector<const Platform::Component*>& formulaComponents);

// The last number voice belongs to `component`; the scene's title voice is stopped before it starts.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, int leftNumber,
                                  int rightNumber, int resultNumber, const Platform::Component* leftNumberText,
                                  const Platform::Component* symbolText, const Platform::Component* rightNumberText,
                                  const Platform::Component* equalText, const Platform::Component* resultNumberText);

}  // namespace NumberAdditionSubtractTweenCorrect

}  // namespace MyProject
