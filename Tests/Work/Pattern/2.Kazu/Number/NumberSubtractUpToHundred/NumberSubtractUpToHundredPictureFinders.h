#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the within-one-hundred tens-and-ones screens, from the numbers they show.
namespace MyProject::NumberSubtractUpToHundredPictureFinders {

// The take-away sentence's result tapped among the number buttons.
WorkPlayerSupport::AnswerFinder SentenceChoice();
// The formula's result tapped among the number buttons.
WorkPlayerSupport::AnswerFinder FormulaChoice();
// The take-away sentence's result typed on the keypad.
WorkPlayerSupport::AnswerFinder SentenceOnKeypad();
// How many fewer the first number is than the second, tapped among the number buttons.
WorkPlayerSupport::AnswerFinder HowManyFewer();

}  // namespace MyProject::NumberSubtractUpToHundredPictureFinders
