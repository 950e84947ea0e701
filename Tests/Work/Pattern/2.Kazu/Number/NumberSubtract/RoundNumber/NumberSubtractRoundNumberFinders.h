#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the round-ten subtractions that need more than the line kinds' finders.
namespace MyProject::NumberSubtractRoundNumberFinders {

// The counter from L by tens: minus as many tens as the shown value is above L less R (a wrong try:
// plus, which is no miss).
WorkPlayerSupport::AnswerFinder TensCounter();
// The dragged arrow on the line of tens: let go on the answer's numeral (a wrong one: on L's own).
WorkPlayerSupport::AnswerFinder TensArrow();
// The keypad screens: L less R, both read off the formula, typed (a wrong one: another number of as many digits).
WorkPlayerSupport::AnswerFinder FormulaOnKeypad();
// The take-away sentence on the keypad: L less R, read off the sentence, typed.
WorkPlayerSupport::AnswerFinder SentenceOnKeypad();

}  // namespace MyProject::NumberSubtractRoundNumberFinders
