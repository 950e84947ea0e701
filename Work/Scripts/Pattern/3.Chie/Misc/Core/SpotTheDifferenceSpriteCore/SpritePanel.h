#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject::SpotTheDifferenceSprite {

// One side of the spot-the-difference screen: its buttons are made under the panel's node, so where
// the template places the panel is where the side stands.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    using OnClick = std::function<void(int, SpriteButtonWithCheckmark*)>;
    void Setup(const std::vector<SpritePtr>& patternSprites, const std::vector<glm::vec2>& layoutPositions, float scale, glm::vec2 checkMarkPosition,
               bool isPlaySe, OnClick onClick);
    SpriteButtonWithCheckmark* GetSpriteButton(int index) const { return m_spriteButtons.at(static_cast<size_t>(index)); }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;

private:
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;

public:
    PLATFORM_FIELDS(SpritePanel, m_spriteButtonSource)
};

}  // namespace MyProject::SpotTheDifferenceSprite
