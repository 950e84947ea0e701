#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the shiftable-length works.
namespace MyProject::NumberLengthShiftFinders {

// The two-end drags: the right answer drags both ends to the sample's marks, or to a stretch of the named
// length; the wrong one only the upper end, or a stretch a unit off (no miss).
WorkPlayerSupport::AnswerFinder DragBothEnds();

}  // namespace MyProject::NumberLengthShiftFinders
