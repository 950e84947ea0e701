#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the addition screens that take a handwritten number: the canvas's
// model holds the asked number; a wrong answer is a neighbouring digit, which the canvas recognises
// and takes as one more try.
namespace MyProject::NumberAdditionHandwriting {

// The number the task's canvas asks for; -1 without a canvas.
int AskedNumber(Platform::Node* task);
// The asked number with its last digit moved by one (that digit's neighbours compete on the canvas),
// so it is read as another number.
int WrongNumber(int asked);
// Writes the number's digits on the task's canvas and taps complete; false when it cannot be written.
bool WriteNumber(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, int number);

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::NumberAdditionHandwriting
