#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WordCompareFinders {

// Level 1: the word button showing the opposite (right) or another one (wrong).
Platform::Node* WordChoice(Platform::Node* task, bool isRight);
// Level 2: the picture-pair button whose second word is the opposite (right) or the other one (wrong).
Platform::Node* PairChoice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapWord();
WorkPlayerSupport::AnswerFinder TapPair();

}  // namespace MyProject::WordCompareFinders
