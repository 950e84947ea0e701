#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the number memory work and the two-digit place-value works, read off the
// live nodes of the task.
namespace MyProject::NumberDigitFinders {

// The memory work: the digits are read while they show, the memory button is tapped and the buttons
// awaited; right taps the vanished digits from the left, wrong a button of another number than the
// leftmost vanished digit.
WorkPlayerSupport::AnswerFinder Memory();
// The dots: tens red dots and ones blue dots typed as tens x 10 + ones.
WorkPlayerSupport::AnswerFinder DotsOnKeypad();
// The sentence "10 x t and 1 x o": t x 10 + o typed.
WorkPlayerSupport::AnswerFinder SentenceOnKeypad();
// The sentence "N": the tens card into the tens slot and the ones card into the ones slot; wrong drops
// the ones card into the tens slot (the digits always differ).
WorkPlayerSupport::AnswerFinder DigitCards();

}  // namespace MyProject::NumberDigitFinders
