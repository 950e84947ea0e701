#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::EraseShadow1 {
class EraseShadow1Controller;
}

namespace MyProject::EraseShadowFinder {

EraseShadow1::EraseShadow1Controller* Controller(Platform::Node* task);
// Strokes across the silhouette, a band of rows each, over every cell that still holds a tile.
std::vector<std::vector<glm::vec2>> StrokesOverTheShadow(const EraseShadow1::EraseShadow1Controller& controller);
// A stroke inside the picture's rectangle that reaches no silhouette cell (none when every corner does).
std::vector<glm::vec2> StrokeOffTheShadow(const EraseShadow1::EraseShadow1Controller& controller);
// Right rubs the silhouette band by band until the task clears; wrong rubs a corner of the picture
// beside the silhouette, which takes no tile and is no miss.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::EraseShadowFinder
