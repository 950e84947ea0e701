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
// Level 4: the sequence button showing the stored sequence (right) or the disturbed one (wrong).
Platform::Node* SequenceChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapSequence();
// Level 5_1: writes the hidden number (right) or another candidate (wrong) and checks it.
WorkPlayerSupport::AnswerFinder WriteNumber();
// Level 5_2: types the hidden number (right) or another (wrong) on the keypad.
WorkPlayerSupport::AnswerFinder TypeNumber();
// The levels of the sequence with a gap (1, 5_1, 5_2): written, typed or tapped, by the input the screen holds.
WorkPlayerSupport::AnswerFinder FillGap();

}  // namespace MyProject::NumberOrderFinders
