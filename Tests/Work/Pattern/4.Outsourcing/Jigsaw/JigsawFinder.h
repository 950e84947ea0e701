#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::Jigsaw {
class JigsawPiece;
}

namespace MyProject::JigsawFinder {

// The tiles not yet locked, the one drawn on top first.
std::vector<Jigsaw::JigsawPiece*> LooseTiles(Platform::Node* task);
// Where a tile's place is on screen.
glm::vec2 PlaceOnScreen(Jigsaw::JigsawPiece* tile);
glm::vec2 ScreenOf(glm::vec2 world);

// Right: every tile dragged onto its place, top first, then the finish button; wrong: one tile dropped
// far from its place, which locks nothing and is no miss.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::JigsawFinder
