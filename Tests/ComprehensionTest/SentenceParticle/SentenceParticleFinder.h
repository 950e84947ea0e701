#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::SentenceParticleFinders {

// The choice buttons of a question of level 1 or 2, in the order of the question's choices.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The index of the right choice; -1 before the question is set up.
int CorrectIndex(Platform::Node* task);

}  // namespace MyProject::SentenceParticleFinders
