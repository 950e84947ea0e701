#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;
class NumberKeypad;

// How the keypad screens of addition and subtraction judge a typed number, under a tap block the caller holds: the right or
// wrong chime and the hop or shake of each control given, in order; a wrong number empties the
// keypad (which raises its hint) and counts one miss. No number voice: the keys have spoken it.
namespace NumberKeypadJudge {

Platform::Task<bool> JudgeAsync(IWorkMixScene& scene, NumberKeypad& keypad, int number, int correctNumber,
                                const std::vector<const Platform::Component*>& feedback);

}  // namespace NumberKeypadJudge
}  // namespace MyProject
