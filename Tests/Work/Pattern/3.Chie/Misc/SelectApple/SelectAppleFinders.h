#pragma once
#include <string>
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::SelectAppleFinders {

// The shown picture buttons under the task (the three of the row, or the board's), in node order.
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// The label a button shows.
std::string LabelOf(Platform::Node* button);
// The buttons labelled with the name the title asks for (isRight), or the others.
std::vector<Platform::Node*> Named(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectAppleFinders
