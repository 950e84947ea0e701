/*
 * Implements a draggable card that shows either its text or its sprite and hands the caller's drop
 * rule and callbacks to the drag base, plus the slot mark that such a rule can look for.
 */
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/CharacterOrSpriteCard.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterOrSpriteIcon, CharacterOrSpriteIcon);
PLATFORM_REGISTER_COMPONENT(CharacterOrSpriteCard, CharacterOrSpriteCard);

bool CharacterOrSpriteIcon::IsSlot(const Platform::Component* dropTarget) {
    // Starts at the target's own node and climbs to the root, so a target nested inside a slot
    // counts too. A null target skips the loop and gives false.
    for (Platform::Node* node = dropTarget ? dropTarget->GetNode() : nullptr; node; node = node->Parent())
        if (node->GetComponent<CharacterOrSpriteIcon>()) return true;
    return false;
}

void CharacterOrSpriteCard::Setup(const std::string& text, const Platform::Color& textColor, std::shared_ptr<Platform::Sprite> sprite,
                                  IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag, DropDelegate onCorrect,
                                  DropDelegate onIncorrect) {
    // The text alone decides: a blank one turns the sprite's node on, even if the sprite passed is
    // null.
    const bool isText = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(text);
    m_characterText->GetNode()->SetActive(isText);
    m_spriteRenderer->GetNode()->SetActive(!isText);
    m_characterText->SetText(text);
    m_characterText->SetColor(textColor);
    m_spriteRenderer->SetSprite(std::move(sprite));
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

bool CharacterOrSpriteCard::ShowsText() const { return m_characterText->GetNode()->ActiveSelf(); }

}  // namespace MyProject
