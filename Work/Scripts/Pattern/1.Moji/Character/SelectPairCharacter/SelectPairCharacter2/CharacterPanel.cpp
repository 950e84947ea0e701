/*
 * Gives a cloned panel its kana and colour and makes a tap on it speak that kana.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/CharacterPanel.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectPairCharacter2 {

// Other families have a CharacterPanel of their own.
PLATFORM_REGISTER_COMPONENT_SCOPED(CharacterPanel, SelectPairCharacter2CharacterPanel, "SelectPairCharacter2::CharacterPanel");

void CharacterPanel::Setup(const std::string& character, const Platform::Color& color, IWorkMixScene* workMixScene) {
    m_character = character;
    m_hiraganaText->SetText(character);
    m_defaultBaseSpriteRenderer->SetColor(color);
    m_correctBaseSpriteRenderer->SetColor(color.WithAlpha(0.0f));
    // The handler reads m_character when the tap comes, not now, and holds this panel and the
    // scene as plain pointers, so both have to outlive it.
    m_buttonEvent->SetOnClick([this, workMixScene] { VoiceUtils::Play(this, m_character, workMixScene); });
}

}  // namespace MyProject::SelectPairCharacter2
