/*
 * Fills one panel from its data and makes a tap speak its hiragana; a hidden panel gets no text,
 * colour or tap handler.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana2/CharacterPanel.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectSameHiragana2 {

// Other families have panels of this short name.
PLATFORM_REGISTER_COMPONENT_SCOPED(CharacterPanel, SelectSameHiragana2CharacterPanel, "SelectSameHiragana2::CharacterPanel");

void CharacterPanel::Setup(CharacterPanelData data) {
    // Stored before the visibility check, so Data and CanConnect answer for a hidden panel too.
    m_data = std::move(data);
    if (!m_data.IsVisible()) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    m_characterText->SetText(m_data.Character());
    m_characterText->SetColor(m_data.Color());
    // Reads m_data at the tap, not now, and goes through this, so it must not fire once the panel
    // is gone.
    m_button->SetOnClick([this] { VoiceUtils::Play(this, m_data.Character(), m_data.WorkMixScene()); });
}

}  // namespace MyProject::SelectSameHiragana2
