#pragma once
#include <functional>
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// The answer finder of a work answered by number buttons (NumberButton): the right target is the
// shown button whose numeral is the number rightNumber reads off the task's screen, the wrong one any
// other shown button.
AnswerFinder NumberButtonFinder(std::function<int(Platform::Node* task)> rightNumber);

// The whole number a text node below the task shows ("Core/LeftNumber"); -1 when there is none.
int NumberShownAt(Platform::Node* task, const std::string& path);

}  // namespace MyProject::WorkPlayerSupport
