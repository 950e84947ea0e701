#pragma once
#include <functional>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// The answer finder of a work answered on the number keypad (NumberKeypad): types the digits of the
// number rightNumber reads off the task's screen, key by key, or for a wrong answer another number
// of as many digits.
AnswerFinder NumberKeypadFinder(std::function<int(Platform::Node* task)> rightNumber);

// A number of as many digits as n that is not n: one more, or one less when one more has another length.
int WrongNumberOfSameLength(int n);

}  // namespace MyProject::WorkPlayerSupport
