#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::SelectSameSampleFinder {

// The shown board buttons under the task, in layout order.
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// The board buttons showing the sample's picture (isCopy) or another one.
std::vector<Platform::Node*> Copies(Platform::Node* task, bool isCopy);

}  // namespace MyProject::SelectSameSampleFinder
