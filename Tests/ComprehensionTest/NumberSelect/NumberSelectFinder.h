#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSelectFinders {

// Level 1: the number button of the group's size (right) or another one (wrong).
Platform::Node* NumberChoice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapNumber();

}  // namespace MyProject::NumberSelectFinders
