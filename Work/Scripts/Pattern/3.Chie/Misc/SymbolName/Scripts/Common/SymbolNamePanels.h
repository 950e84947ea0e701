#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SymbolName {

// A hint: its picture on a button and its name in symbols under it.
class HintPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& symbolName, const std::shared_ptr<Platform::Sprite>& commonSprite, std::function<void()> onClick);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_nameText;
    PLATFORM_FIELDS(HintPanel, m_spriteButton, m_nameText)
};

// The hidden name in symbols beside a "?" that stands for its picture; the picture pops up once answered.
class QuestionPanel final : public Sorvel::CacheableBehaviour {
public:
    // The picture is set hidden (scale 0).
    void Setup(const std::string& symbolName, const std::shared_ptr<Platform::Sprite>& commonSprite);
    // The "?" goes and the picture pops in.
    void PlayCorrect();

    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    PLATFORM_FIELDS(QuestionPanel, m_questionText, m_spriteRenderer, m_nameText)
};

}  // namespace MyProject::SymbolName
