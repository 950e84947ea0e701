#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the two-digit keypad screens, from the numbers they show. Their button
// screens are answered by NumberSubtractWorkFinders (Remain4 off the sentence, HowMuchSmaller off the
// formula) and the written one by NumberAdditionHandwriting::Finder.
namespace MyProject::NumberSubtractTwoDigitPictureFinders {

// The sentence's first number less its second, typed.
WorkPlayerSupport::AnswerFinder RemainOnKeypad();
// The formula's first number less its second, typed.
WorkPlayerSupport::AnswerFinder DifferenceOnKeypad();

}  // namespace MyProject::NumberSubtractTwoDigitPictureFinders
