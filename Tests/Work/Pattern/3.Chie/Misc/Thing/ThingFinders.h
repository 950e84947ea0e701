#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::ThingFinders {

// The pattern order work's drags. Right: a card of each hidden place's picture into its slot, from
// the left; wrong: one card into the slot of another picture.
WorkPlayerSupport::Moves OrderMoves(Platform::Node* task, bool isRight);
// The category carry work's drags. Right: a wrong picture lying in the tray out of it, then every
// picture of the category not in it yet into it; wrong: one picture of another category into it.
WorkPlayerSupport::Moves CarryMoves(Platform::Node* task, bool isRight);

}  // namespace MyProject::ThingFinders
