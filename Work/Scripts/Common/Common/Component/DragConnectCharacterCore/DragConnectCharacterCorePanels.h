#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

class CommonSpriteMaster;

// What a panel at a line end stands for: the word it is judged by and the voice it speaks.
class IPanelData : public IHasVoiceFileName {
public:
    virtual const std::string& Text() const = 0;
};

// A word panel's datum; the word may carry rich-text tags and is compared as written.
class TextPanelData final : public IPanelData {
public:
    explicit TextPanelData(std::string text, std::string voiceFileName = {}) : m_text(std::move(text)), m_voiceFileName(std::move(voiceFileName)) {}
    const std::string& Text() const override { return m_text; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    std::string m_text;
    std::string m_voiceFileName;
};

namespace DragConnectCharacterCore {

// Marks the panel a dot belongs to: the nearest one on the dot's node or above it.
class IPanel {
public:
    virtual ~IPanel() = default;
};

// A picture panel's datum. An invalid datum hides its panel.
class SpritePanelData final : public IPanelData {
public:
    // Valid when there is a record; the voice is the record's name voice.
    SpritePanelData(std::shared_ptr<Platform::Sprite> sprite, const CommonSpriteMaster* commonSpriteMaster, std::string text);
    SpritePanelData(bool isValid, std::shared_ptr<Platform::Sprite> sprite, std::string text, std::string voiceFileName)
        : m_isValid(isValid), m_sprite(std::move(sprite)), m_text(std::move(text)), m_voiceFileName(std::move(voiceFileName)) {}

    bool IsValid() const { return m_isValid; }
    const std::shared_ptr<Platform::Sprite>& Sprite() const { return m_sprite; }
    const std::string& Text() const override { return m_text; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

    // The picture's local scale on both axes, when set; otherwise the template's.
    std::optional<float> Scale;

private:
    bool m_isValid = false;
    std::shared_ptr<Platform::Sprite> m_sprite;
    std::string m_text;
    std::string m_voiceFileName;
};

// A picture at a line end. Public so that works which lay out their own panels can fill them.
class SpritePanel final : public Sorvel::CacheableBehaviour, public IPanel {
public:
    // No datum, or an invalid one, hides the panel and leaves it as it was.
    void Setup(const SpritePanelData* spritePanelData, std::function<void()> onClick);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(SpritePanel, m_spriteRenderer, m_button)
};

// A word at a line end; its button is optional.
class TextPanel final : public Sorvel::CacheableBehaviour, public IPanel {
public:
    // An empty onClick clears the button's action.
    void Setup(const TextPanelData& textPanelData, std::function<void()> onClick);
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

private:
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(TextPanel, m_nameText, m_button)
};

}  // namespace DragConnectCharacterCore
}  // namespace MyProject
