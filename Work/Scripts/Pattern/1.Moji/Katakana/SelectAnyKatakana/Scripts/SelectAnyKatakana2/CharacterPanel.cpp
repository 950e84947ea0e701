/*
 * Passes the picture, name and click handler to the panel's parts, and plays or stops the answer
 * animation.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana2/CharacterPanel.h"

#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SelectAnyKatakana2 {

// Other families have panels of this name too.
PLATFORM_REGISTER_COMPONENT_SCOPED(CharacterPanel, SelectAnyKatakana2CharacterPanel, "SelectAnyKatakana2::CharacterPanel");

void CharacterPanel::Setup(std::shared_ptr<Platform::Sprite> commonSprite, const std::string& name, std::function<void()> onClick) {
    m_spriteRenderer->SetSprite(std::move(commonSprite));
    m_nameText->SetText(name);
    m_button->SetOnClick(std::move(onClick));
}

void CharacterPanel::StopAnswer() { m_tweenSpriteCorrect->Stop(); }

void CharacterPanel::PlayAnswer(bool isCorrect) {
    m_tweenSpriteCorrect->PlayAnswer(isCorrect);
    // Only this part may be left unset. The other references are used without a test and must be
    // assigned before Setup or PlayAnswer runs.
    if (m_answerButtonAnimation) m_answerButtonAnimation->SetIsCorrect(isCorrect);
}

const std::string& CharacterPanel::Name() const { return m_nameText->text(); }

}  // namespace MyProject::SelectAnyKatakana2
