#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSelectFinders {

// Level 1: the number button of the group's size (right) or another one (wrong).
Platform::Node* NumberChoice(Platform::Node* task, bool isRight);

// Levels 2 and 5: the group of the asked size, or the group whose label is its size (right), or another one.
Platform::Node* GroupChoice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapNumber();
WorkPlayerSupport::AnswerFinder TapGroup();

}  // namespace MyProject::NumberSelectFinders
