#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::DrawFallShapeFinder {

// The squares to paint, read off the screen: the sample's balls (the vanishing ones, those of the
// paint squares' colour and the rest) fallen by the shared rule; square i is painted when a ball of
// the paint colour lands in cell i. Empty before the task is built.
std::vector<bool> PaintedFall(Platform::Node* task);

}  // namespace MyProject::DrawFallShapeFinder
