#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ClockBasicFinders {

// The clock among things: the picture whose label names one of the catalogue's clocks.
WorkPlayerSupport::AnswerFinder ClockAmongThings();
// The right dial: the clock whose numerals, place by place, are 1 to 12.
WorkPlayerSupport::AnswerFinder RightDial();
// The right drawn clock: the shown clock named "Right" in the template.
WorkPlayerSupport::AnswerFinder RightDrawnClock();
// The hidden numeral: the number button that shows the numeral under the circle.
WorkPlayerSupport::AnswerFinder HiddenNumeral();
// The right running clock: the panel whose hands stand where its own clock time puts them.
WorkPlayerSupport::AnswerFinder RightlyMovingHands();

// The sentence's time: the clock whose label reads the starting time of the sentence moved by its
// difference (hours or minutes, later unless the sentence says まえ).
WorkPlayerSupport::AnswerFinder TimeOfTheSentence();

}  // namespace MyProject::ClockBasicFinders
