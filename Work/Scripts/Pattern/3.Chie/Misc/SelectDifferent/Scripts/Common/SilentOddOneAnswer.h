#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;

namespace SelectDifferent {

// The answer to a tap on an odd-one-out button that neither names nor speaks its picture: taps blocked
// until it ends, its sound, the title stopped, the button's hop or shake; a wrong one is a miss and the
// task stays open, the right one shows the checkmark, awaits reveal (empty: nothing to show) and answers
// after the right-answer delay.
Platform::Task<> AnswerSilentOddOneAsync(Platform::Component* owner, IWorkMixScene& scene, Platform::Component* button, bool isCorrect,
                                         std::function<Platform::Task<>()> reveal = {});

}  // namespace SelectDifferent
}  // namespace MyProject
