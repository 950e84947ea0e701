#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ClockWorkFinders {

// Find the clock, analog or digital: the right clock is the one whose label reads the time the header
// title asks.
WorkPlayerSupport::AnswerFinder FindTheClock();
// Find the time: the right text reads what the clock's own label holds.
WorkPlayerSupport::AnswerFinder FindTheTime();
// Tap to check, analog or digital clocks: the right answer taps every clock; the wrong one taps the
// first clock only, which checks it without a miss and leaves the task open.
WorkPlayerSupport::AnswerFinder TapEveryClock();

// Analog to digital: the right digital clock's label reads what the analog clock's label holds.
WorkPlayerSupport::AnswerFinder SameTimeDigital();

// Set the clock: turns the hands clockwise from the read-out to the time the title asks, five minutes a
// frame; the wrong answer turns them two minutes where the time is not, which is no miss.
WorkPlayerSupport::AnswerFinder SetTheHands();

// Listen and choose: taps the listen button, waits for the clocks to come in, then taps the clock whose
// label reads the time's hidden text (a wrong one: another clock, one miss).
WorkPlayerSupport::AnswerFinder ListenAndChoose();

// Join the clocks: draws a line from each clock's dot to the partner that reads its time; the wrong
// answer joins the first clock to the other partner, one miss.
WorkPlayerSupport::AnswerFinder JoinTheClocks();

}  // namespace MyProject::ClockWorkFinders
