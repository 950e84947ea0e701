/*
 * Fills a card with copies of one source button, gives each copy the same picture and then arms
 * the drag handling of the base card. The source button is required, while the numeral and a
 * separate parent for the copies are optional. SpriteButtons returns the copies of the latest
 * Setup, but the two feedback overrides hand the whole card to the tween helpers instead of
 * walking that list.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableNumberSpriteCard, DraggableNumberSpriteCard);

void DraggableNumberSpriteCard::Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, IsCorrectDelegate onIsCorrect,
                                      std::function<void()> onBeginDrag, DropDelegate onCorrect, DropDelegate onIncorrect, int addNumber) {
    // Checked before anything changes, because addNumber is the divisor below.
    if (addNumber < 1) throw Platform::ArgumentOutOfRangeException("addNumber must be at least 1");
    SpriteButtonWithNumberSimple* source = m_spriteButtonSource.Get();
    if (!source) throw Platform::NullReferenceException();
    m_number = number;
    Platform::Node* parent = m_spriteButtonParent.Get() ? m_spriteButtonParent.Get() : GetNode();
    // A number of 10 with addNumber 5 gives 10 / 5 = 2 copies; without a parent of their own they
    // go under the card's node.
    m_spriteButtons = CloneExtensionMethods::Clone(source, number / addNumber, parent, m_column, m_layoutSpacing);
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->Setup(sprite, {});
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(number));
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

void DraggableNumberSpriteCard::StopFeedback() { TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(this); }

void DraggableNumberSpriteCard::PlayIncorrectFeedback() { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(this); }

}  // namespace MyProject
