/*
 * Switches the visible and invisible bases to opposite states from isVisible, but sets the piece
 * and the kana either way, so an emptied cell still carries both. A reference that is not assigned
 * is skipped without stopping the others.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1SpritePanel.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::CharacterTablePicture1 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, CharacterTablePicture1SpritePanel);

void SpritePanel::Setup(std::shared_ptr<Platform::Sprite> sprite, const std::string& character, bool isVisible) {
    if (auto* visible = m_visibleBase.Get()) visible->SetActive(isVisible);
    if (auto* invisible = m_invisibleBase.Get()) invisible->SetActive(!isVisible);
    if (auto* piece = m_spriteRenderer.Get()) piece->SetSprite(std::move(sprite));
    if (auto* text = m_characterText.Get()) text->SetText(character);
}

}  // namespace MyProject::CharacterTablePicture1
