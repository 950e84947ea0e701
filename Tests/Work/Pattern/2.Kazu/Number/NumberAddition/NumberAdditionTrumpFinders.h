#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the playing-card additions whose screens are their own (the formula
// screens 1 and 2 are answered as subtraction's: each card onto the slot of its number). A card's number
// is read off its picture's name ("heart_7").
namespace MyProject::NumberAdditionTrumpFinders {

// The offered card of the sum of the two shown cards onto the slot (a wrong one: another offered card).
WorkPlayerSupport::AnswerFinder SumCard();
// The offered card that makes the title's total with the shown card (a wrong one: another offered card).
WorkPlayerSupport::AnswerFinder MissingAddendCard();
// The two offered cards that make the title's total, one onto each slot (a wrong one: the third card
// onto the first slot).
WorkPlayerSupport::AnswerFinder TwoAddendCards();

}  // namespace MyProject::NumberAdditionTrumpFinders
