#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberAdditionFinders {

// A button level: the button showing the asked sum (right) or another number (wrong).
Platform::Node* NumberChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapNumber();
// A written level: writes the asked sum, or another candidate, and checks it.
WorkPlayerSupport::AnswerFinder WriteNumber();
// A keypad level: types the asked sum, or another number of as many digits.
WorkPlayerSupport::AnswerFinder TypeNumber();

}  // namespace MyProject::NumberAdditionFinders
