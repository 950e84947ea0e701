/*
 * Fills a button with one picture for each addNumber contained in its number, and sets its click
 * action and optional numeral. The first Setup computes grid positions and passes them to the
 * second, which does the rest.
 */
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include <string>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberSpriteButton, NumberSpriteButton);

int NumberSpriteButton::Count(int number, int addNumber) {
    if (addNumber == 0) throw Platform::ArgumentOutOfRangeException("addNumber must not be 0");
    // Integer division drops the remainder: 7 with addNumber 2 gives 3 pictures.
    return number / addNumber;
}

void NumberSpriteButton::Setup(int number, const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick, int addNumber) {
    const int count = Count(number, addNumber);
    // A negative count asks for an empty layout instead of a negative number of positions.
    Setup(number, LayoutPositionCalculator::GetPositions(count < 0 ? 0 : count, m_column, m_layoutSpacing), sprite, std::move(onClick), addNumber);
}

void NumberSpriteButton::Setup(int number, const std::vector<glm::vec2>& layoutPositions, const std::shared_ptr<Platform::Sprite>& sprite,
                               std::function<void()> onClick, int addNumber) {
    const int count = Count(number, addNumber);
    // Without a parent of their own, the pictures go under this button's node.
    Platform::Node* parent = m_spriteButtonParent ? m_spriteButtonParent.Get() : GetNode();
    // The list is replaced, so SpriteButtons returns just the pictures of the latest call.
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, parent, layoutPositions);
    for (auto* button : m_spriteButtons) button->Setup(sprite, {});
    m_button->SetOnClick(std::move(onClick));
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(number));
}

}  // namespace MyProject
