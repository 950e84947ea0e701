#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the length works.
namespace MyProject::NumberLengthFinders {

// Drag works: the right answer drags the ribbon's end to the asked length; the wrong one a unit off it (no miss).
WorkPlayerSupport::AnswerFinder DragRibbonToLength();
// Choice works: a tap on the longest ribbon, or on the ribbon of the named length; wrong, one of another length.
WorkPlayerSupport::AnswerFinder TapLongestRibbon();
WorkPlayerSupport::AnswerFinder TapNamedRibbon();
// The difference work: the number button of the two ribbons' difference.
WorkPlayerSupport::AnswerFinder TapDifference();

}  // namespace MyProject::NumberLengthFinders
