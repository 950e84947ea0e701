#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::RoadPuzzle::RoadPuzzle1 {
class MapButton;
}

namespace MyProject::RoadPuzzleWorkFinders {

// The openings of the map's road tiles that no neighbouring tile answers (off the map included): the
// two ends of a connected route, more when a piece is wrong.
int LooseEnds(const RoadPuzzle::RoadPuzzle1::MapButton& map);
// The two maps shown, left to right.
std::vector<RoadPuzzle::RoadPuzzle1::MapButton*> Maps(Platform::Node* task);
// Taps the map with fewer loose ends (right) or the other one (wrong).
WorkPlayerSupport::AnswerFinder ConnectedMap();

}  // namespace MyProject::RoadPuzzleWorkFinders
