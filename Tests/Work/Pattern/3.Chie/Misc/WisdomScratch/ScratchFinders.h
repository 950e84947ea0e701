#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::WisdomScratch1 {
class ColorSquare;
}

// How the work player answers the scratch-to-find work.
namespace MyProject::ScratchFinders {

// The shown squares whose colliders overlap the hidden picture's outline (covering), or the others.
std::vector<WisdomScratch1::ColorSquare*> Squares(Platform::Node* task, bool isCovering);
// A finger pressed on the square, moved a little and lifted.
void Rub(WorkPlayerSupport::WorkPlayer& player, WisdomScratch1::ColorSquare* square);

}  // namespace MyProject::ScratchFinders
