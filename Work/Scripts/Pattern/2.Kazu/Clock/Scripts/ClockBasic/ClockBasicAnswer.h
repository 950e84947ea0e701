#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;

// The end of every basic clock answer, once the work has done its own first steps under its tap block:
// the verdict's sound and feedback on `feedback`; a miss when wrong (the task stays open); when right,
// onCorrect, the checkmark on `checkmark`, afterCheckmark (awaited when given), one second and the answer.
namespace ClockBasicAnswer {
Platform::Task<> FinishAsync(const Platform::Component* owner, IWorkMixScene& scene, bool isCorrect, const Platform::Component* feedback,
                             const Platform::Component* checkmark, std::function<void()> onCorrect = {},
                             std::function<Platform::Task<>()> afterCheckmark = {});
}  // namespace ClockBasicAnswer

}  // namespace MyProject
