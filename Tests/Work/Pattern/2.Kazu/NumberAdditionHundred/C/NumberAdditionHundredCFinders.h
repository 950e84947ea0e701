#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the tens-and-ones addition screens of layouts 12, 13, 14, 19, 20, 22 and
// 24, from what the screens show.
namespace MyProject::NumberAdditionHundredCFinders {

// Layouts 13 and 20: the number button of the formula's total less its left number.
WorkPlayerSupport::AnswerFinder Layout13();
// Layout 19: the same with the total beside the pictures and the left part under them.
WorkPlayerSupport::AnswerFinder Layout19();
// Layout 24: the button of the formula's sum.
WorkPlayerSupport::AnswerFinder Layout24();
// Layout 22: plus until the formula's sum is the asked total, ten a press (round tens) or one.
WorkPlayerSupport::AnswerFinder Layout22RoundNumber();
WorkPlayerSupport::AnswerFinder Layout22UpToHundred();
// Layout 12: the two picture buttons of tens that make the asked total (a wrong one: the third).
WorkPlayerSupport::AnswerFinder Layout12();
// Layout 14: the two cards of tens that make the asked total, one onto each slot (a wrong one: the third).
WorkPlayerSupport::AnswerFinder Layout14();

}  // namespace MyProject::NumberAdditionHundredCFinders
