#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberLargeFinders {

// The number buttons in the order the controller made them.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// Levels 1 and 2: the button of the asked number (right) or of another one (wrong).
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapNumber();
// Level 5: writes the asked number, or another shown one.
WorkPlayerSupport::AnswerFinder WriteNumber();

}  // namespace MyProject::NumberLargeFinders
