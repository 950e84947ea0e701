#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the two-digit subtraction line screens that the shared subtraction finders
// do not: the keypad one.
namespace MyProject::NumberSubtractTwoDigitLineFinders {

// The keypad under the line: the formula's left number less its right, typed (a wrong one: another number
// of as many digits).
WorkPlayerSupport::AnswerFinder SmallerOnKeypad();

}  // namespace MyProject::NumberSubtractTwoDigitLineFinders
