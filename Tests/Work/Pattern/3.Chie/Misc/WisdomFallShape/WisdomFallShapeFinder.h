#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::WisdomFallShapeFinder {

// The answer basket that shows the sample's balls once the vanishing ones have gone and the rest
// have fallen (isRight), or the other one; read from the balls on screen.
Platform::Node* Basket(Platform::Node* task, bool isRight);
// The colours shown in a panel's grid, cell by cell: 0 empty, 1 the vanishing colour, 2 and up the
// other colours in the order the sample first shows them.
std::vector<int> ShownGrid(Platform::Node* task, Platform::Node* panel);

}  // namespace MyProject::WisdomFallShapeFinder
