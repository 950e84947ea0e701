#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the playing-card pattern works, from the cards on screen: a card is told
// by its picture's name ("heart_7").
namespace MyProject::TrumpPatternFinders {

// The shown card copies under Choices (or another parent), in screen order (top row first, left to right).
std::vector<Platform::Node*> Choices(Platform::Node* task, const std::string& parent = "Choices");
// The name of the picture a card node shows; "" without one.
std::string CardShown(Platform::Node* card);

// The copy showing the sample's card (a wrong one: a near miss).
WorkPlayerSupport::AnswerFinder SameAsSample();
// The one copy whose card no other copy shows (a wrong one: a copy of the task card).
WorkPlayerSupport::AnswerFinder OddOne();

// The suit part of a card picture's name ("heart" of "heart_7").
std::string SuitShown(Platform::Node* card);
// The same or the different button (Answers/Same, Answers/Different) as the cards under Cards decide:
// the same when they all show one picture (SameCards) or one suit (SameSuit).
WorkPlayerSupport::AnswerFinder SameCards();
WorkPlayerSupport::AnswerFinder SameSuit();

// The suit name shown on a card's label (Label below it), or a name button's.
std::string LabelShown(Platform::Node* node);
// The card whose label names the suit the header's title names (a wrong one: another suit's card).
WorkPlayerSupport::AnswerFinder NamedSuit();
// The two cards of one suit, tapped in turn (a wrong one: a card of a suit of its own).
WorkPlayerSupport::AnswerFinder TwoOfASuit();
// Every card, tapped in turn; no tap is wrong.
WorkPlayerSupport::AnswerFinder EveryCard();
// The name button naming the suit of the shown card (TrumpButton) (a wrong one: another name).
WorkPlayerSupport::AnswerFinder SuitName();
// The check button of the group whose cards have one suit (a wrong one: the other group's).
WorkPlayerSupport::AnswerFinder OneSuitGroup();
// The right side's card where the two sides differ (a wrong one: a card where they agree).
WorkPlayerSupport::AnswerFinder Differing();

// The lines of the two-sided line screen as (start dot, end dot): for each left card with a line end, the
// line to the right card showing the same picture, the second drawn from the right; a wrong one: the
// first left card's line to the other right card.
WorkPlayerSupport::Moves EqualCardLines(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder EqualCards();

}  // namespace MyProject::TrumpPatternFinders
