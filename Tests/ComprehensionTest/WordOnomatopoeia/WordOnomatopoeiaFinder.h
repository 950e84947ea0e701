#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WordOnomatopoeiaFinders {

// The choice buttons of a question of level 1, 2 or 4, in the order of the question's choices.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The index of the right choice, read from the question the level's controller asks; -1 before it is set up.
int CorrectIndex(Platform::Node* task);


}  // namespace MyProject::WordOnomatopoeiaFinders
