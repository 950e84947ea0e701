/*
 * Fills the two kinds of panel from their data. A picture panel first decides whether it is shown
 * at all, then takes scale, sprite and action; a word panel takes its text and action. The button
 * may be missing in both, the renderer and the text mesh may not.
 */
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCorePanels.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::DragConnectCharacterCore {

PLATFORM_REGISTER_COMPONENT(SpritePanel, DragConnectCharacterCoreSpritePanel);
PLATFORM_REGISTER_COMPONENT(TextPanel, DragConnectCharacterCoreTextPanel);

// A null record gives an invalid datum without a voice, whatever sprite and text come with it.
SpritePanelData::SpritePanelData(std::shared_ptr<Platform::Sprite> sprite, const CommonSpriteMaster* commonSpriteMaster, std::string text)
    : m_isValid(commonSpriteMaster != nullptr),
      m_sprite(std::move(sprite)),
      m_text(std::move(text)),
      m_voiceFileName(commonSpriteMaster ? commonSpriteMaster->VoiceFileName() : std::string()) {}

void SpritePanel::Setup(const SpritePanelData* spritePanelData, std::function<void()> onClick) {
    const bool isShown = spritePanelData != nullptr && spritePanelData->IsValid();
    GetNode()->SetActive(isShown);
    // Leaves before the sprite and action are touched, so a null datum is never read.
    if (!isShown) return;
    if (spritePanelData->Scale) {
        Platform::Node* picture = m_spriteRenderer->GetNode();
        // Only x and y change: a Scale of 0.5 on a picture at (1, 1, 1) gives (0.5, 0.5, 1).
        const glm::vec3 scale = picture->LocalScale();
        picture->SetLocalScale({*spritePanelData->Scale, *spritePanelData->Scale, scale.z});
    }
    m_spriteRenderer->SetSprite(spritePanelData->Sprite());
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void TextPanel::Setup(const TextPanelData& textPanelData, std::function<void()> onClick) {
    m_nameText->SetText(textPanelData.Text());
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::DragConnectCharacterCore
