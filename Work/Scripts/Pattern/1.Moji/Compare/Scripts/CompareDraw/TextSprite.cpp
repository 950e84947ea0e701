/*
 * Fills a picture, its word and its tap areas in one call, and lets the word be changed later
 * without touching the picture or the clicks.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareDraw/TextSprite.h"

#include <utility>
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CompareDraw {

PLATFORM_REGISTER_COMPONENT(TextSprite, CompareDrawTextSprite);

void TextSprite::Setup(std::shared_ptr<Platform::Sprite> sprite, const std::string& text, std::function<void()> onClick) {
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    SetText(text);
    // Empty slots in the list are skipped. The action is passed on without a move because each
    // button needs it.
    for (const auto& button : m_buttons)
        if (button) button->SetOnClick(onClick);
}

void TextSprite::SetText(const std::string& text) { m_nameText->SetText(text); }

}  // namespace MyProject::CompareDraw
