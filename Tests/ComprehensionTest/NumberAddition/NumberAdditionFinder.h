#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberAdditionFinders {

// A button level: the button showing the asked sum (right) or another number (wrong).
Platform::Node* NumberChoice(Platform::Node* task, bool isRight);
// A written level: writes the asked sum, or another candidate, and checks it.
WorkPlayerSupport::AnswerFinder WriteNumber();
// A keypad level: types the asked sum, or another number of as many digits.
WorkPlayerSupport::AnswerFinder TypeNumber();
// Any level of the family, by the input its task shows: the keypad, the write core, or number buttons.
WorkPlayerSupport::AnswerFinder AnyInput();

}  // namespace MyProject::NumberAdditionFinders
