#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the numeral-writing works: it works the answer out from what the screen
// shows (the formula, the split, the pictures, the number buttons), refuses a task whose canvas asks
// for another number, and writes it; a wrong answer is another digit, one more try on the canvas.
namespace MyProject::DrawNumberFlowFinders {

// The number the screen asks for, or -1 when the task shows none of these screens. For the largest
// or smallest work, the largest or smallest of the buttons as the canvas asks (either is the screen's).
int ShownAnswer(Platform::Node* task);

WorkPlayerSupport::AnswerFinder WrittenAnswer();

}  // namespace MyProject::DrawNumberFlowFinders
