#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::ColorSortPuzzleWorks {

// The colour sort puzzle read off the screen: each card by the colour of the picture it shows, the
// solved row by the colour names over the slots from left to right.
WorkPlayerSupport::AnswerFinder Finder();
// The colour names over the slots, left to right.
std::vector<std::string> SlotNames(Platform::Node* task);

}  // namespace MyProject::ColorSortPuzzleWorks
