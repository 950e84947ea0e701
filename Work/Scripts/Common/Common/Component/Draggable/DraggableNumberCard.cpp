/*
 * Gives a card its number and wires whole rows of such cards to one right answer. The number is
 * stored on the card, and the row's callbacks read it from there when a card is picked up or
 * dropped. The row's lambdas hold plain card pointers, so the cards must live as long as the
 * callbacks can run.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableNumberCard, DraggableNumberCard);

void DraggableNumberCard::Setup(int number, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag, DropDelegate onCorrect,
                                DropDelegate onIncorrect) {
    m_number = number;
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(number));
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_numberDotLayout.Get(), number);
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

namespace DraggableNumberCardExtensionMethods {

void Detail::BringToFrontAndSay(const std::vector<DraggableNumberCard*>& cards, DraggableNumberCard* card, bool isIgnoreTimeScale, int sortingOrder) {
    IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, sortingOrder);
    VoiceUtils::Play(card, card->Number(), nullptr, isIgnoreTimeScale);
}

void Setup(const std::vector<DraggableNumberCard*>& cards, int correctNumber, const std::vector<int>& numbers,
           std::function<Platform::Task<>(DraggableNumberCard*)> onCorrect, std::function<void()> onIncorrect) {
    // There must be a number for each card: with three cards and two numbers, at(2) throws after
    // the first two are already set up.
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableNumberCard* card = cards[i];
        // The drop target is ignored: with correctNumber 7 and numbers 3, 7 and 9, only the second
        // card is right, on whichever target it lands.
        card->Setup(
            numbers.at(i), [card, correctNumber](DropComponent*) { return card->Number() == correctNumber; },
            [cards, card] { Detail::BringToFrontAndSay(cards, card, false); },
            [card, onCorrect](DropComponent*) {
                if (onCorrect) onCorrect(card).Forget();
            },
            [onIncorrect](DropComponent*) {
                if (onIncorrect) onIncorrect();
            });
    }
}

}  // namespace DraggableNumberCardExtensionMethods

}  // namespace MyProject
