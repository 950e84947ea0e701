#pragma once
#include <vector>

namespace Platform {
class Node;
}

// The choices of the one-word sentence levels, whichever family's table they ask.
namespace MyProject::SentenceWordFinders {

// The choice buttons of a level 1, 2 or 4 question, in choice order.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The right choice's index, read from the question its screen shows; -1 before it is set up.
int CorrectIndex(Platform::Node* task);
// The right choice, or another one.
Platform::Node* Choice(Platform::Node* task, bool isRight);

}  // namespace MyProject::SentenceWordFinders
