/*
 * Clones one picture source into a row of count copies, gives them the sprite and binds the tap to
 * a single button rather than to the pictures.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf3/AnswerButton.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberHalf::NumberHalf3 {

PLATFORM_REGISTER_COMPONENT(AnswerButton, NumberHalf3AnswerButton);

void AnswerButton::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, std::function<void()> onClick) {
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), count, layoutSpacing);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite);
    // With no button assigned the row is still drawn, but onClick never runs.
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::NumberHalf::NumberHalf3
