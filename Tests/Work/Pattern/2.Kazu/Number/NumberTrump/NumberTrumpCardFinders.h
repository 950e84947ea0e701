#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the playing-card number and card order works, from the cards on screen
// (a card's number is read off its picture's name, "heart_7") and the header's title.
namespace MyProject::NumberTrumpCardFinders {

// One of three cards tapped: the title's number, the sample's, the largest or smallest, or the one
// beyond the sample (a wrong one: another choice card).
WorkPlayerSupport::AnswerFinder Named();
WorkPlayerSupport::AnswerFinder SameAsSample();
WorkPlayerSupport::AnswerFinder Largest();
WorkPlayerSupport::AnswerFinder BeyondSample();
// The loose card that continues the row's steps of one into the gap (a wrong one: the other loose card).
WorkPlayerSupport::AnswerFinder FillGap();
// Every card onto the slot of its place, leftmost slot first (a wrong one: a card onto another card's slot).
WorkPlayerSupport::AnswerFinder CardsOntoSlots();
// The row slid into order (a wrong slide is no miss).
WorkPlayerSupport::AnswerFinder SlideIntoOrder();

}  // namespace MyProject::NumberTrumpCardFinders
