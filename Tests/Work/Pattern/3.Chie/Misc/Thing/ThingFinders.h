#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::ThingFinders {

// The pattern order work's drags. Right: a card of each hidden place's picture into its slot, from
// the left; wrong: one card into the slot of another picture.
WorkPlayerSupport::Moves OrderMoves(Platform::Node* task, bool isRight);

}  // namespace MyProject::ThingFinders
