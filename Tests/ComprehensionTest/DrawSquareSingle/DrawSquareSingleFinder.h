#pragma once
#include <vector>

namespace Platform {
class Node;
}
namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

namespace MyProject::DrawSquareSingleFinder {

// Paints the model's squares and clears the rest (right), or the model plus one square outside it
// (wrong), touching squares through the main camera; then taps decide. False when the screen has no grid.
bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight);

}  // namespace MyProject::DrawSquareSingleFinder
