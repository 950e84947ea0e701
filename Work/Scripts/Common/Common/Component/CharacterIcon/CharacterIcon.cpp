/*
 * Shows a character or the panel over it, never both, for one icon or a whole list. The two list
 * versions differ only in the rule they hand to Each, which decides per index whether that icon is
 * covered.
 */
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include <stdexcept>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject::DakutenHandakutenSelect2 {

PLATFORM_REGISTER_COMPONENT(CharacterIcon, DakutenHandakutenSelect2CharacterIcon);

void CharacterIcon::Setup(bool isHide, const std::string& hiragana) {
    m_hiraganaText->SetText(hiragana);
    m_hiraganaText->AsComponent()->GetNode()->SetActive(!isHide);
    m_panelObject->SetActive(isHide);
}

namespace CharacterIconExtensionMethods {

namespace {
template <class Hide>
void Each(const std::vector<CharacterIcon*>& icons, const std::vector<std::string>& characters, Hide hide) {
    // Checked before the loop, so a short list changes no icon. Extra characters are ignored.
    if (characters.size() < icons.size()) throw std::out_of_range("fewer characters than icons");
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons before the null one have already been set up by then.
        if (!icons[i]) throw Platform::NullReferenceException();
        icons[i]->Setup(hide(static_cast<int>(i)), characters[i]);
    }
}
}  // namespace

// The type of the second argument picks the overload: 1 covers the second icon, true covers them
// all.
void Setup(const std::vector<CharacterIcon*>& icons, int hideIndex, const std::vector<std::string>& characters) {
    Each(icons, characters, [hideIndex](int i) { return i == hideIndex; });
}

void Setup(const std::vector<CharacterIcon*>& icons, bool isHide, const std::vector<std::string>& characters) {
    Each(icons, characters, [isHide](int) { return isHide; });
}

}  // namespace CharacterIconExtensionMethods

}  // namespace MyProject::DakutenHandakutenSelect2
