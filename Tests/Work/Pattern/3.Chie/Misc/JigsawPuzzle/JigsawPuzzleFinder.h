#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::JigsawPuzzle {
class JigsawPuzzle1Controller;
class PieceComponent;
}  // namespace MyProject::JigsawPuzzle

namespace MyProject::JigsawPuzzleFinder {

JigsawPuzzle::JigsawPuzzle1Controller* Controller(Platform::Node* task);
// The pieces not yet placed, the one in front first.
std::vector<JigsawPuzzle::PieceComponent*> LoosePieces(Platform::Node* task);
glm::vec2 ScreenOf(Platform::Node* node);
// Presses the piece at its middle, drags it there and lets go.
void Drag(JigsawPuzzle::PieceComponent* piece, glm::vec2 to);

// Right: every piece dragged onto its own slot, front first, then the finish button; wrong: the front
// piece dropped on another piece's slot, which places nothing and is no miss.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::JigsawPuzzleFinder
