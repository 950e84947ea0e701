/*
 * Switches a panel between its piece and its hole by activating one of two base nodes.
 */
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FitSpritePanel, FitSpritePanel);

// The sprite is set for a hole too. Each reference is optional, and a null one is skipped.
void FitSpritePanel::Setup(std::shared_ptr<Platform::Sprite> sprite, bool isVisible) {
    if (auto* visible = m_visibleBase.Get()) visible->SetActive(isVisible);
    if (auto* invisible = m_invisibleBase.Get()) invisible->SetActive(!isVisible);
    if (auto* piece = m_spriteRenderer.Get()) piece->SetSprite(std::move(sprite));
}

}  // namespace MyProject
