#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the length works.
namespace MyProject::NumberLengthFinders {

// The length the title names: the number its last emphasis starts with; 0 without one.
int NamedLength();

// The ribbons of a choice screen, top first: each one's node and length in units.
using RibbonsOnScreen = std::function<std::vector<std::pair<Platform::Node*, int>>(Platform::Node* task)>;
// A tap on the longest ribbon or on the one of the named length; wrong, one of another length.
WorkPlayerSupport::AnswerFinder TapRibbon(RibbonsOnScreen ribbons, bool longest);
// The number button of the two ribbons' difference.
WorkPlayerSupport::AnswerFinder TapDifference(RibbonsOnScreen ribbons);

// Drag works: the right answer drags the ribbon's end to the asked length; the wrong one a unit off it (no miss).
WorkPlayerSupport::AnswerFinder DragRibbonToLength();
// Choice works: a tap on the longest ribbon, or on the ribbon of the named length; wrong, one of another length.
WorkPlayerSupport::AnswerFinder TapLongestRibbon();
WorkPlayerSupport::AnswerFinder TapNamedRibbon();
// The difference work: the number button of the two ribbons' difference.
WorkPlayerSupport::AnswerFinder TapDifference();

}  // namespace MyProject::NumberLengthFinders
