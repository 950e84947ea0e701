#pragma once
#include <functional>
#include <string>
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {

// A common picture with its name as the label, and a click.
class SpriteBaseButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& commonSpriteName, const SpritePtr& commonSprite, std::function<void()> onClick);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Text_TextRuby> m_nameText;
    PLATFORM_FIELDS(SpriteBaseButton, m_spriteRenderer, m_button, m_nameText)
};

}  // namespace MyProject
