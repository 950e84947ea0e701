#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CorrectPlayerBase;
class IWorkMixScene;

// The end of a right answer on the order, hundred and skip screens: the end looks, the correct delay
// and the host told, unless the task has gone meanwhile.
namespace NumberOrderFinish {

// A tapped answer: the right or wrong sound and the hop or shake of what was tapped; a wrong one is one
// miss. Whether it was right.
bool JudgeTap(IWorkMixScene& scene, const Platform::Component* tapped, bool isCorrect);

Platform::Task<> FinishAsync(Platform::Component* owner, IWorkMixScene& scene, std::vector<CorrectPlayerBase*> players);
std::vector<CorrectPlayerBase*> Present(const std::vector<Platform::Ref<CorrectPlayerBase>>& players);

}  // namespace NumberOrderFinish
}  // namespace MyProject
