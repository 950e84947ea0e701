#pragma once
#include <utility>

namespace Platform {
class Node;
}

namespace MyProject::ShapePuzzle {
class ShapeCard;
class ShapePanel;
}  // namespace MyProject::ShapePuzzle

namespace MyProject::ShapePuzzleFinders {
// A loose shape and an open shadow of another number, the pair whose shadow lies farthest from every open
// shadow of the shape's own number, less half the shape's size, so that the dropped shape overlaps no
// shadow it fits; gap: that distance less the half size.
struct WrongDrop {
    ShapePuzzle::ShapeCard* card = nullptr;
    ShapePuzzle::ShapePanel* panel = nullptr;
    float gap = 0.0f;
};
WrongDrop FarthestWrongDrop(Platform::Node* task);
}  // namespace MyProject::ShapePuzzleFinders
