#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::CompareDraw {

// A picture with its word; every tap area of it does the same.
class TextSprite final : public Sorvel::CacheableBehaviour {
public:
    // Replaces any earlier click action of every tap area.
    void Setup(std::shared_ptr<Platform::Sprite> sprite, const std::string& text, std::function<void()> onClick);
    void SetText(const std::string& text);
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    PLATFORM_FIELDS(TextSprite, m_spriteRenderer, m_nameText, m_buttons)
};

}  // namespace MyProject::CompareDraw
