/*
 * Declares the level 2 answer button and the data it is filled from. The serialized renderer and
 * text lists set how many places the button has, and Setup matches the data to them by index.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace Platform {
class Sprite;
}

namespace MyProject::WordCompare {

struct ChoiceButtonData {
    // Entry i goes to renderer i, so the order decides which picture stands above which word.
    std::vector<std::shared_ptr<Platform::Sprite>> Sprites;
    std::vector<std::string> Words;
    // True hides the button's own backing through its alpha.
    bool HasBackground = false;
};

// A button of two pictures, each with its word below.
class ChoiceButton final : public Sorvel::CacheableBehaviour {
public:
    // Throws ArgumentException if either list is shorter than the button's places.
    void Setup(const ChoiceButtonData& data);
    const std::vector<Platform::Ref<Platform::TextMesh>>& WordTexts() const { return m_wordTexts; }
    const std::vector<Platform::Ref<Platform::SpriteRenderer>>& SpriteRenderers() const { return m_spriteRenderers; }

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<Platform::TextMesh>> m_wordTexts;

public:
    PLATFORM_FIELDS(ChoiceButton, m_spriteRenderers, m_wordTexts)
};

}  // namespace MyProject::WordCompare
