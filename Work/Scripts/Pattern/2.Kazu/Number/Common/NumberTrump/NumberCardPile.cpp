/*
 * Runs a pile of number cards in which one card at a time can be dragged. Setup wires the cards to
 * the slots and frees the first; on a right drop it only calls onCorrect, so the caller is the one
 * to call Place and then UnlockNext with its own count of placed cards.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberCardPile.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberCardPile {

namespace {
// A placed card goes under the ones still in the pile.
constexpr int kPlacedSortingOrderDrop = 3;
}

void Setup(const std::vector<DraggableNumberCard*>& cards, const std::vector<DropComponent*>& slots, const std::vector<int>& cardNumbers,
           const std::vector<int>& slotNumbers, const Platform::Component* owner, const WorkArea& area,
           std::function<void(int slot, DraggableNumberCard* card)> onCorrect, std::function<void(int slot)> onIncorrect) {
    // Everything is locked first, so exactly one card is free however the cards were left before.
    DraggableNumberCardExtensionMethods::SetCanDrag(cards, false);
    if (!cards.empty()) cards.front()->SetCanDrag(true);
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableNumberCard* card = cards[i];
        const int number = cardNumbers.at(i);
        // The callbacks outlive this call, so they hold copies of the number and of slotNumbers.
        // Matching goes by value: with slots 5, 2, 5 a card of 5 fits slot 0 and slot 2.
        card->Setup<DropComponent>(
            slots, number, [number, slotNumbers](DraggableData<DropComponent> slot) { return number == slotNumbers.at(static_cast<size_t>(slot.Index)); },
            [owner, number] { VoiceNumberTypeExtensionMethods::Play(owner, number); },
            [onCorrect, card](DraggableData<DropComponent> slot) { onCorrect(slot.Index, card); },
            [onIncorrect](DraggableData<DropComponent> slot) { onIncorrect(slot.Index); });
        // Three cards that share order 10 become 10, 9, 8, which puts the first one on top.
        card->SetSortingOrder(card->SortingOrder() - static_cast<int>(i));
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
}

// With orders 10, 9, 8 the first card drops to 7, just below the last one waiting. The drop
// therefore suits piles of up to three cards.
void Place(DraggableNumberCard* card) {
    card->SetSortingOrder(card->SortingOrder() - kPlacedSortingOrderDrop);
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
}

bool UnlockNext(const std::vector<DraggableNumberCard*>& cards, int placed) {
    if (placed >= static_cast<int>(cards.size())) return true;
    // The count of placed cards is also the index of the next one: after one card, cards[1] is
    // freed.
    cards.at(static_cast<size_t>(placed))->SetCanDrag(true);
    return false;
}

}  // namespace MyProject::NumberCardPile
