/*
 * Shows one cell either as its piece or as a hole by switching two base nodes oppositely, and
 * hands the sprite to the renderer in both cases; a reference that is not set is skipped.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFitPuzzle/CharacterFitPuzzle1SpritePanel.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::CharacterFitPuzzle::CharacterFitPuzzle1 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, CharacterFitPuzzle1SpritePanel);

void SpritePanel::Setup(std::shared_ptr<Platform::Sprite> sprite, bool isVisible) {
    if (auto* visible = m_visibleBase.Get()) visible->SetActive(isVisible);
    if (auto* invisible = m_invisibleBase.Get()) invisible->SetActive(!isVisible);
    if (auto* piece = m_spriteRenderer.Get()) piece->SetSprite(std::move(sprite));
}

}  // namespace MyProject::CharacterFitPuzzle::CharacterFitPuzzle1
