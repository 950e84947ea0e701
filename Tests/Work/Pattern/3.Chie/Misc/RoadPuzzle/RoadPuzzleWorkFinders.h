#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/HoleFinder.h"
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

// The piece work's holes: the gap panels shown, the cards shown, and whether a card shows the picture,
// turned alike, of the road tile hidden under a gap.
WorkPlayerSupport::Holes RoadGaps();
// Fills every gap with a card that fits it; wrong drops a card on a gap it does not fit.
WorkPlayerSupport::AnswerFinder FillRoadGaps();

}  // namespace MyProject::RoadPuzzleWorkFinders
