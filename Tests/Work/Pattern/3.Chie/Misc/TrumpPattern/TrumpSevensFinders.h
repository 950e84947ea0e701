#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player fills the card-row gaps, from the board on screen: a hidden cell takes the suit
// of its row and the number of its column, both read off the visible cards (a row with no card left
// takes the suit no other row shows).
namespace MyProject::TrumpSevensFinders {

// The empty slots under Board, top row first, left to right.
std::vector<Platform::Node*> EmptySlots(Platform::Node* task);
// The offered cards still under Choices (the node to grab).
std::vector<Platform::Node*> LooseCards(Platform::Node* task);
// "heart_7" for the card a slot takes; "" when the board does not tell.
std::string CardFor(Platform::Node* task, Platform::Node* slot);
// ("heart", 7) of a picture name ("heart_7", after any folder).
std::pair<std::string, int> SuitAndNumber(const std::string& picture);
// The name of the picture a card node (a board card, or an offered card's Sprite) shows.
std::string Shown(Platform::Node* card);

// Every empty slot filled with its card (a wrong one: a card onto a slot it does not fit).
WorkPlayerSupport::AnswerFinder FillGaps();

}  // namespace MyProject::TrumpSevensFinders
