#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberOrderFinders {

// Level 1: the number button showing the hidden number (right) or another one (wrong).
Platform::Node* NumberChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapNumber();
// Level 2: the button of the number that breaks the order (right) or another one (wrong).
Platform::Node* WrongNumber(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapWrongNumber();

}  // namespace MyProject::NumberOrderFinders
