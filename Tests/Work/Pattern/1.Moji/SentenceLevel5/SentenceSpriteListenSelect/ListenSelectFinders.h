#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ListenSelectFinders {

// Listen and select: plays the listen button of the right choice (a wrong answer: the other one), waits
// for its answer button to come in, then taps it. Which choice is right is only heard, never shown, so
// it is read from the screen's choices; the core tests check that choice against the voices.
WorkPlayerSupport::AnswerFinder ListenAndSelect();

}  // namespace MyProject::ListenSelectFinders
