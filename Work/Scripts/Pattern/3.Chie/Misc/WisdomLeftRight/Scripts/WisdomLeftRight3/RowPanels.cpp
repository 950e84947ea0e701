/*
 * Puts a picture into one of the row's standing panels, mirrored when asked, and a direction word
 * into a place's text; showing that word is left to the text pop.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight3/RowPanels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomLeftRight3 {

PLATFORM_REGISTER_COMPONENT(VisibleSpritePanel, WisdomLeftRight3VisibleSpritePanel);
PLATFORM_REGISTER_COMPONENT(InvisibleSpritePanel, WisdomLeftRight3InvisibleSpritePanel);

void VisibleSpritePanel::Setup(const std::shared_ptr<Platform::Sprite>& sprite, bool isReverse) {
    m_spriteRenderer->SetSprite(sprite);
    m_spriteRenderer->SetFlipX(isReverse);
}

void InvisibleSpritePanel::Setup(const std::string& name) { m_nameText->SetText(name); }

}  // namespace MyProject::WisdomLeftRight3
