#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::CarTurnWorkFinder {

// The car-turn work's buttons: the right one shows the turns counted along the road shown on screen,
// from the car's tile the way it faces, in the direction the header asks.
WorkPlayerSupport::AnswerFinder Finder();
// That count, read off the tiles, the car and the header; -1 when the screen shows no road.
int ShownTurnCount(Platform::Node* task);
// The same for the turns of one direction, whatever the header asks.
int ShownTurnCount(Platform::Node* task, bool right);

}  // namespace MyProject::CarTurnWorkFinder
