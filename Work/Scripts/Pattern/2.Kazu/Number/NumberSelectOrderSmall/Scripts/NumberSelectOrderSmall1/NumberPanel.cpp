/*
 * Fills one answer row: a panel clones a card for each number and the arrows between them, and
 * takes its colour and tap handler from the caller. A card shows its number both as text and as
 * dots. The answer animation plays on the cards that the panel's setup stored, so setup has to
 * come first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberPanel.h"
#include <string>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSelectOrderSmall1 {

PLATFORM_REGISTER_COMPONENT(NumberCard, NumberSelectOrderSmall1NumberCard);
PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberSelectOrderSmall1NumberPanel);

void NumberCard::Setup(int number, const Platform::Color& color) {
    m_number = number;
    m_numberText->SetText(std::to_string(number));
    m_numberText->SetColor(color);
    m_numberDotLayout->Setup(number);
    m_numberDotLayout->SetColor(color);
}

void NumberPanel::Setup(const std::vector<int>& numbers, const Platform::Color& color, std::function<void()> onClick) {
    const int count = static_cast<int>(numbers.size());
    // With three numbers and a spacing of 2, the cards stand at -2, 0 and 2 and the two arrows at
    // -1 and 1.
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), count, m_layoutSpacing);
    for (size_t i = 0; i < m_numberCards.size(); ++i) m_numberCards[i]->Setup(numbers[i], color);
    // As many arrows less one, in a row of the same spacing: they fall between the cards.
    CloneExtensionMethods::Clone(m_arrowSource.Get(), count - 1, m_layoutSpacing);
    m_answerButton->SetOnClick(std::move(onClick));
    m_base->SetColor(color);
}

void NumberPanel::PlayAnswer(bool isAnswer) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_numberCards, isAnswer); }

}  // namespace MyProject::NumberSelectOrderSmall1
