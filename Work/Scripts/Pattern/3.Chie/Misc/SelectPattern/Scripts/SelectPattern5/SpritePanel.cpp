#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern5/SpritePanel.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectPattern5 {

// The family's other panel is a SpritePanel too.
PLATFORM_REGISTER_COMPONENT(SpritePanel, SelectPattern5SpritePanel);

void SpritePanel::Setup(SpritePanelData data) {
    m_spritePanelData = std::move(data);
    GetNode()->SetActive(m_spritePanelData.IsVisible());
    if (m_spritePanelData.IsVisible()) m_spriteRenderer->SetSprite(m_spritePanelData.Sprite());
}

bool SpritePanel::CanConnect(SpritePanel* other) {
    // Rows are told apart by instance: a look-alike row is another picture.
    return other && m_spritePanelData.PatternSpriteMaster() && other->m_spritePanelData.PatternSpriteMaster() == m_spritePanelData.PatternSpriteMaster();
}

}  // namespace MyProject::SelectPattern5
