#pragma once
#include <utility>
#include <vector>

namespace Platform {
class Node;
}

// What the shadow-shape finder reads off the screen, for the work's own tests.
namespace MyProject::SelectShadowFinders {

// The shadows and the cards copied from their hidden sources, in copy order.
std::vector<Platform::Node*> Shadows(Platform::Node* task);
std::vector<Platform::Node*> Cards(Platform::Node* task);
// Right: each shadow's card onto it, shadow by shadow. Wrong: a card no shadow shows onto the first shadow.
std::vector<std::pair<Platform::Node*, Platform::Node*>> Moves(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectShadowFinders
