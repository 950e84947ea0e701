#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the three-term subtractions: first − second − third as the screen shows it.
namespace MyProject::NumberSubtractThreeNewFinders {

// The formula's result typed on the keypad.
WorkPlayerSupport::AnswerFinder FormulaOnKeypad();
// The formula's result tapped among the number buttons.
WorkPlayerSupport::AnswerFinder FormulaChoice();
// The take-away sentence's result tapped among the number buttons.
WorkPlayerSupport::AnswerFinder SentenceChoice();
// A line from the formula's panel to the number panel that shows its result (the other one when wrong).
WorkPlayerSupport::AnswerFinder FormulaToResultLine();

}  // namespace MyProject::NumberSubtractThreeNewFinders
