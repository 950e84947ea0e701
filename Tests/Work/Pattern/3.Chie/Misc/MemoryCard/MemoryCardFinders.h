#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// The card memory screen as the child sees it: the cards and the choices that are out.
namespace MyProject::MemoryCardFinders {

std::vector<Platform::Node*> Cards(Platform::Node* task);
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The card lying face down, or nullptr.
Platform::Node* HiddenCard(Platform::Node* task);
// The choice showing the hidden card's picture, or one showing another (nullptr when there is none).
Platform::Node* Choice(Platform::Node* task, bool isRight);
// The same for a given card of memorise-all; a wrong one shows no card that is face up either.
Platform::Node* ChoiceFor(Platform::Node* task, Platform::Node* card, bool isRight);

// Taps the memory button, waits for the choices, then taps the right or a wrong one.
WorkPlayerSupport::AnswerFinder Memory();
// The same, then every card's picture from the left (right), or a picture on no face-up card (wrong).
WorkPlayerSupport::AnswerFinder MemoriseAll();

}  // namespace MyProject::MemoryCardFinders
