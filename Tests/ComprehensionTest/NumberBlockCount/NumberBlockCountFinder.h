#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberBlockCountFinders {

// The choices in the order the controller made them: number buttons (level 1) or piles (level 2).
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The choice at the asked place (right) or at another place (wrong).
Platform::Node* Choice(Platform::Node* task, bool isRight);

// The written level: writes the pile's count, or the count one block away.
WorkPlayerSupport::AnswerFinder WriteCount();

}  // namespace MyProject::NumberBlockCountFinders
