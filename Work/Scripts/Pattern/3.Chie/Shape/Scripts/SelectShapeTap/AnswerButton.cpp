/*
 * Fills one choice button with its name, plate colour, shape sprite and tap handler; it judges
 * nothing itself, as right or wrong is decided by whoever supplies the handler.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/AnswerButton.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(AnswerButton, SelectShapeAnswerButton);

void AnswerButton::Setup(const std::string& name, const Platform::Color& color, const std::shared_ptr<Platform::Sprite>& sprite,
                         std::function<void()> onClick) {
    m_nameText->SetText(name);
    m_baseSpriteRenderer->SetColor(color);
    m_shapeSpriteRenderer->SetSprite(sprite);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::SelectShape
