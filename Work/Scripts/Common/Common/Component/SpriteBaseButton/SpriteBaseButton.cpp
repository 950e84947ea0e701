/*
 * Fills one picture button with label, sprite and click; the three references are used without a
 * null test, so the template must set them.
 */
#include "Work/Scripts/Common/Common/Component/SpriteBaseButton/SpriteBaseButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteBaseButton, SpriteBaseButton);

void SpriteBaseButton::Setup(const std::string& commonSpriteName, const SpritePtr& commonSprite, std::function<void()> onClick) {
    m_nameText->SetText(commonSpriteName);
    m_spriteRenderer->SetSprite(commonSprite);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject
