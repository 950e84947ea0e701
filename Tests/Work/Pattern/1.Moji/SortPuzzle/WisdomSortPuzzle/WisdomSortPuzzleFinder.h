#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::SortPuzzle::SortPuzzleCore1 {
class SortPuzzleCore1Controller;
}

// How the work player answers the word sort puzzles.
namespace MyProject::WisdomSortPuzzleFinders {

// The drags that build the word from the board as it stands: a card already in a place of its own
// character stays; a card in a wrong place that blocks the way is first sent home over the tray.
WorkPlayerSupport::Moves RightMoves(const SortPuzzle::SortPuzzleCore1::SortPuzzleCore1Controller& core, Platform::Node* tray);
// One card into a place of another character (a full row is never reached by it): no miss.
WorkPlayerSupport::Moves WrongMoves(const SortPuzzle::SortPuzzleCore1::SortPuzzleCore1Controller& core);

}  // namespace MyProject::WisdomSortPuzzleFinders
