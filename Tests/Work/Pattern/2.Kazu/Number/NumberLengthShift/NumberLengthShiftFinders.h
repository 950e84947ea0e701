#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the shiftable-length works.
namespace MyProject::NumberLengthShiftFinders {

// The two-end drags: the right answer drags both ends to the sample's marks, or to a stretch of the named
// length; the wrong one only the upper end, or a stretch a unit off (no miss).
WorkPlayerSupport::AnswerFinder DragBothEnds();
// The staggered works: a tap on the longest ribbon, or on the one of the named length (wrong: one of another
// length), or the number button of the two ribbons' difference.
WorkPlayerSupport::AnswerFinder TapLongestRibbon();
WorkPlayerSupport::AnswerFinder TapNamedRibbon();
WorkPlayerSupport::AnswerFinder TapDifference();

}  // namespace MyProject::NumberLengthShiftFinders
