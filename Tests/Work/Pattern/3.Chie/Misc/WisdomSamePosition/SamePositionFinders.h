#pragma once
#include <utility>
#include <vector>

namespace Platform {
class Node;
}

// What the same-position finder reads off the screen, for the work's own tests.
namespace MyProject::SamePositionFinders {

// The sample cells, the drop cells and the cookie cards copied from their hidden sources, in copy order.
std::vector<Platform::Node*> SampleCells(Platform::Node* task);
std::vector<Platform::Node*> DropCells(Platform::Node* task);
std::vector<Platform::Node*> Cards(Platform::Node* task);
// Right: each card into the drop cell at the index of the sample cell showing its cookie, card by card.
// Wrong: the first card into the first other drop cell.
std::vector<std::pair<Platform::Node*, Platform::Node*>> Moves(Platform::Node* task, bool isRight);

}  // namespace MyProject::SamePositionFinders
