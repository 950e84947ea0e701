#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ClockBasicFinders {

// The clock among things: the picture whose label names one of the catalogue's clocks.
WorkPlayerSupport::AnswerFinder ClockAmongThings();
// The right dial: the clock whose numerals, place by place, are 1 to 12.
WorkPlayerSupport::AnswerFinder RightDial();
// The right drawn clock: the shown clock named "Right" in the template.
WorkPlayerSupport::AnswerFinder RightDrawnClock();

}  // namespace MyProject::ClockBasicFinders
