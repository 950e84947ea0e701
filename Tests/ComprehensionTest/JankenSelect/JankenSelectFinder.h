#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::JankenSelectFinders {

// The hand button whose picture is the right hand's (right) or another hand's (wrong), read off the screen.
Platform::Node* HandChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapHand();
// Level 2: the name button that names the shown hand (right) or another one (wrong).
Platform::Node* NameChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapName();

}  // namespace MyProject::JankenSelectFinders
