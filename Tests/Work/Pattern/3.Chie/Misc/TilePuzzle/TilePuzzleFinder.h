#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::TilePuzzle {
class TilePuzzleController;
}  // namespace MyProject::TilePuzzle

namespace MyProject::TilePuzzleFinder {

TilePuzzle::TilePuzzleController* Controller(Platform::Node* task);
// Read off the board as it stands. Turning: the taps each tile needs to stand upright (0 to 3), from its
// piece's angle. Swapping: the cell each tile stands in, from its position.
std::vector<int> TapsNeeded(Platform::Node* task);
std::vector<int> CellsShown(Platform::Node* task);
// The tiles to tap, in order, to solve the board: each turned tile as often as it needs; for swapping,
// pairs that each bring one tile home (the tile that belongs in a cell, then the one standing there).
std::vector<Platform::Node*> SolvingTaps(Platform::Node* task);

// Right: the solving taps, each move waited out. Wrong: a move that leaves the board unsolved, which is
// no miss (turning: an upright tile, or one that needs more than one tap; swapping: a tile marked and
// unmarked).
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::TilePuzzleFinder
