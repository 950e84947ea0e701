#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CommonLayoutMaster;

// A choice made of several pictures: a centred row (m_column 0 or less), a centred grid of m_column
// columns, or a stored layout; m_layoutSpacing apart. Each Setup adds its pictures.
class MultipleSpriteChoiceButton final : public Sorvel::CacheableBehaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    void Setup(const std::vector<SpritePtr>& sprites);
    // Picture i shows sprite i.
    void Setup(const std::vector<SpritePtr>& sprites, const CommonLayoutMaster& commonLayoutMaster);
    // Every picture shows the sprite.
    void Setup(const SpritePtr& sprite, const CommonLayoutMaster& commonLayoutMaster);

    const std::vector<Platform::SpriteRenderer*>& SpriteRenderers() const { return m_spriteRenderers; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    int m_column = 0;
    float m_layoutSpacing = 1.0f;
    std::vector<Platform::SpriteRenderer*> m_spriteRenderers;

public:
    PLATFORM_FIELDS(MultipleSpriteChoiceButton, m_spriteRendererSource, m_column, m_layoutSpacing)
};

// Button i of a set gets entry i of each list; the lists have at least as many entries as buttons.
namespace MultipleSpriteChoiceButtonExtensionMethods {
using SpritePtr = std::shared_ptr<Platform::Sprite>;
void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray);
void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters);
void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<SpritePtr>& sprites,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters);
}  // namespace MultipleSpriteChoiceButtonExtensionMethods

}  // namespace MyProject
