#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::WisdomPictureColor1 {
class WisdomPictureColor1Controller;
}

namespace MyProject::WisdomPictureColorFinder {

WisdomPictureColor1::WisdomPictureColor1Controller* Controller(Platform::Node* task);
// Where a cell of the paint layer stands on the screen, through the main camera.
glm::vec2 ScreenOfCell(const WisdomPictureColor1::WisdomPictureColor1Controller& controller, glm::ivec3 cell);
// Strokes across the drawing, a band of rows each, over every paintable cell still without a tile.
std::vector<std::vector<glm::vec2>> StrokesOverUnpainted(const WisdomPictureColor1::WisdomPictureColor1Controller& controller);
// A stroke in the drawing's rectangle that meets no paintable cell (none when every corner is paintable).
std::vector<glm::vec2> StrokeOffTheCells(const WisdomPictureColor1::WisdomPictureColor1Controller& controller);
// Right strokes the drawing until the finish group shows, then presses its button; wrong strokes
// beside the cells, which paints nothing and is no miss.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::WisdomPictureColorFinder
