#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ClockWorkFinders {

// Find the clock: the right clock is the one whose label reads the time the header title asks.
WorkPlayerSupport::AnswerFinder FindTheClock();

}  // namespace MyProject::ClockWorkFinders
