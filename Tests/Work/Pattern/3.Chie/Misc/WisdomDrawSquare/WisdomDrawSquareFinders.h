#pragma once
#include <functional>
#include <vector>
#include "Platform/Core/Color.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

#include <glm/vec2.hpp>

namespace Platform {
class Engine;
class Node;
}

namespace MyProject::WisdomDrawSquareFinders {

struct PaintSquare {
    Platform::Node* node = nullptr;
    bool isOn = false;
};

// Whether cell i of the sample grid under the node shows its fill.
std::vector<bool> SampleShape(Platform::Node* task);
// The paint grid's squares of either screen, in grid order.
std::vector<PaintSquare> PaintSquares(Platform::Node* task);
// Where the node stands on the screen, through the main camera.
glm::vec2 ScreenOf(Platform::Node* node);
// One stroke over the squares in order, with frames between.
void Stroke(Platform::Engine& engine, const std::vector<Platform::Node*>& squares);
// One tap of a stroke on the square.
void Touch(WorkPlayerSupport::WorkPlayer& player, Platform::Node* square);
// Right paints every square of the shape and clears the rest; wrong paints one square outside it,
// which is no miss.
WorkPlayerSupport::AnswerFinder PaintShape(std::function<std::vector<bool>(Platform::Node*)> shapeOf);
// Right paints each palette square in the colour sampleOf gives for it, taking the pot of that colour;
// wrong paints a square in a colour it must not have, which is no miss.
WorkPlayerSupport::AnswerFinder PaintColours(std::function<std::vector<Platform::Color>(Platform::Node*)> sampleOf);
// The shape the sample shows; on the palette screen its colours.
WorkPlayerSupport::AnswerFinder PaintSample();

}  // namespace MyProject::WisdomDrawSquareFinders
