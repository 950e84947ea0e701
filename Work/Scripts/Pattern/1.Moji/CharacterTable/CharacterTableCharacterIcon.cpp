#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableCharacterIcon.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableCharacterIcon, CharacterTableCharacterIcon);

void CharacterTableCharacterIcon::Setup(bool isHide, const std::string& character, const Platform::Color& color, std::function<void()> onClick) {
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* text = m_characterText.Get()) {
        text->SetText(character);
        // The blank covers the cell; the kana under it would show through the card's fade.
        text->AsComponent()->GetNode()->SetActive(!isHide);
    }
    if (auto* base = m_textBase.Get()) {
        base->SetColor(color);
        base->GetNode()->SetActive(!isHide);
    }
    if (auto* hide = m_hideBase.Get()) hide->SetActive(isHide);
}

}  // namespace MyProject
