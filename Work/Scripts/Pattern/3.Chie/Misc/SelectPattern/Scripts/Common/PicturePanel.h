#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SelectPattern9 {

// A tappable panel that shows a small group of pictures; the pattern works that ask which of two
// groups is alike tap the panel as a whole. Its pictures take no taps of their own.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    // One picture per sprite under the picture parent, picture k at position k; the sequence-in sounds
    // only when isPlaySe (two panels come in together and one sound is enough). A tap on the panel
    // calls onClick.
    void Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& patternSprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe,
               std::function<void()> onClick);

    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(SpritePanel, m_spriteButtonSource, m_spriteButtonParent, m_button)

private:
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
};

}  // namespace MyProject::SelectPattern9
