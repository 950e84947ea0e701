#pragma once
#include <functional>
#include <vector>

namespace Platform {
class Component;
}

namespace MyProject {
class DraggableNumberCard;
class DropComponent;
class WorkArea;
}  // namespace MyProject

// A pile of number cards dragged one at a time into the slots of a formula: only the next card of the
// pile can be moved, whichever slot the last one went to, and a card fits every slot of its number.
namespace MyProject::NumberCardPile {

// Card i shows cardNumbers[i]; slot k takes a card showing slotNumbers[k]. A pick-up says the card's
// number for owner; a right drop calls onCorrect(slot, card), a wrong one onIncorrect(slot) after the
// card's own miss. Upper cards lie over lower ones; only the top one can be dragged.
void Setup(const std::vector<DraggableNumberCard*>& cards, const std::vector<DropComponent*>& slots, const std::vector<int>& cardNumbers,
           const std::vector<int>& slotNumbers, const Platform::Component* owner, const WorkArea& area,
           std::function<void(int slot, DraggableNumberCard* card)> onCorrect, std::function<void(int slot)> onIncorrect);

// A card that went in: below the cards still to come, fixed, its correct look, hop and fade played.
void Place(DraggableNumberCard* card);

// After placed cards (1 to 3) the next card of the pile may move; true once all are placed.
bool UnlockNext(const std::vector<DraggableNumberCard*>& cards, int placed);

}  // namespace MyProject::NumberCardPile
