#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::SpotTheDifferenceFinders {

// The shown buttons of one side of the spot-the-difference core ("Left" or "Right" under the task), in
// the order the core made them, which is the order of their places.
std::vector<Platform::Node*> SideButtons(Platform::Node* task, const char* side);
// The right-side button whose picture differs from its left counterpart, or for a wrong answer a right-side
// button that shows the same picture; nullptr when the screen is not built.
Platform::Node* Difference(Platform::Node* task, bool isRight);

}  // namespace MyProject::SpotTheDifferenceFinders
