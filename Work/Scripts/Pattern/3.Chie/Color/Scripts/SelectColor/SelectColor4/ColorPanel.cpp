/*
 * Shows one colour either as a picture or as its name on a tinted base, and plays the colour's
 * voice when tapped.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor4/ColorPanel.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectColor4 {

PLATFORM_REGISTER_COMPONENT(ColorPanel, SelectColor4ColorPanel);

void ColorPanel::Setup(ColorPanelData data) {
    m_data = std::move(data);
    GetNode()->SetActive(m_data.isVisible);
    // A hidden panel stops here, so its other data may stay unset.
    if (!m_data.isVisible) return;
    const bool isPicture = m_data.sprite != nullptr;
    m_spriteRenderer->GetNode()->SetActive(isPicture);
    m_nameText->GetNode()->SetActive(!isPicture);
    if (isPicture) m_spriteRenderer->SetSprite(m_data.sprite);
    else {
        m_nameText->SetText(m_data.color->Name());
        m_baseSpriteRenderer->SetColor(m_data.color->Color());
    }
    // Reads m_data at the tap, so color and workVoicePlayer must still be valid then, for a
    // picture too.
    m_button->SetOnClick([this] { m_data.workVoicePlayer->PlayAsync(*m_data.color).Forget(); });
}

}  // namespace MyProject::SelectColor4
