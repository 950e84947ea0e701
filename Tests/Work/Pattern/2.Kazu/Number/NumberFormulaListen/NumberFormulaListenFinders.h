#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::NumberFormulaListenFinders {

// Listen to a formula: taps the listen button, waits for the two numbers to come in, then taps the one
// the screen holds as the result (a wrong one: the other number, one miss).
WorkPlayerSupport::AnswerFinder ListenAndPick();

}  // namespace MyProject::NumberFormulaListenFinders
