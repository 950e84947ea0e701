#pragma once
#include <string>
#include <vector>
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

}  // namespace MyProject::TrumpPatternFinders
