/*
 * Picks a dot's look and sprite from three flags, keeping the look for Shown.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFolderProgressDot.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFolderProgressDot, WorkFolderProgressDot);

void WorkFolderProgressDot::Setup(bool isVisible, bool isOn, bool isCompleted) {
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_canvasGroup.Get(), isVisible);
    // Hidden comes first, then the star, so a completed folder shows a star even where isOn is
    // false.
    m_look = !isVisible ? Look::HIDDEN : isCompleted ? Look::STAR : isOn ? Look::ON : Look::OFF;
    if (!isVisible) return;
    auto* image = m_image.Get();
    if (!image) return;
    const Platform::AssetRef<Platform::Sprite>& sprite = isCompleted ? m_spriteStar : isOn ? m_spriteOn : m_spriteOff;
    image->SetSprite(sprite.Shared());
    // Resizes the image to the new sprite, as the sprites may differ in size.
    image->SetNativeSize();
}

}  // namespace MyProject
