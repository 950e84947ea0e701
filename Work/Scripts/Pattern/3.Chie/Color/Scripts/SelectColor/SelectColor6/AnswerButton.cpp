/*
 * Fills one answer button with its name, base colour, shape picture and click action, refusing a
 * shape without a picture before anything is changed.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor6/AnswerButton.h"

#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectColor6 {

PLATFORM_REGISTER_COMPONENT(AnswerButton, SelectColor6AnswerButton);

void AnswerButton::Setup(const std::string& name, ShapeType shapeType, const Platform::Color& color, std::function<void()> onClick) {
    // The order must follow the ShapeType values, which start at 1: shape 1 loads circle, shape 5
    // heart, and 0 or 6 throws.
    static const char* const files[] = {"circle", "triangle", "square", "star", "heart"};
    const int index = static_cast<int>(shapeType) - 1;
    // Adding 1 back puts the original shape value in the message.
    if (index < 0 || index >= 5) throw Platform::IndexOutOfRangeException("no shape picture for shape " + std::to_string(index + 1));
    m_nameText->SetText(name);
    m_baseSpriteRenderer->SetColor(color);
    m_shapeSpriteRenderer->SetSprite(Platform::Resources::Load<Platform::Sprite>(m_shapeSpriteFolder + files[index]));
    m_button->SetOnClick(std::move(onClick));
    // The animation is optional, and a button begins as not correct.
    if (auto* animation = m_answerButtonAnimation.Get()) animation->SetIsCorrect(false);
}

}  // namespace MyProject::SelectColor6
