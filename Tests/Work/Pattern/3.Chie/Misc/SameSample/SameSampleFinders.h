#pragma once
#include <vector>

namespace Platform {
class Node;
class Sprite;
}

// Answers the same-as-sample work from the grids it shows.
namespace MyProject::SameSampleFinders {

// The shape each cell of a grid shows, in cell order (nullptr for an empty cell).
std::vector<const Platform::Sprite*> CellsOf(Platform::Node* grid);
// The answer panels, in child order.
std::vector<Platform::Node*> Panels(Platform::Node* task);
// The panel arranged like the sample (isRight), or one that is not.
Platform::Node* SameAsSample(Platform::Node* task, bool isRight);

}  // namespace MyProject::SameSampleFinders
