#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the hundred works on the arrow line that counts in steps.
namespace MyProject::NumberAdditionHundredDFinders {

// The arrow dropped on the mark of the title's two numbers added, on a line whose marks step by the
// difference of its first two (the wrong drop: the next mark, or the one before at the line's end).
WorkPlayerSupport::AnswerFinder StepLineArrow();

}  // namespace MyProject::NumberAdditionHundredDFinders
