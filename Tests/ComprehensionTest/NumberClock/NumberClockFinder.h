#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberClockFinders {

// The choices on screen in the order the core made them: clock buttons (find the clock) or choice buttons.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The choice at the asked clock's place (right) or at another place (wrong).
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapClock();

}  // namespace MyProject::NumberClockFinders
