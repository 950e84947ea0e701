/*
 * Keeps a row's pictures from setup until the answer is judged and acted out. Setup fills the
 * list, and the controller later reads it back in the same left-to-right order to pair the rows.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtract2 {

// One row of the difference screen: its pictures on the first places of a shared layout, and its count.
class SpriteButtonLayout final : public Sorvel::CacheableBehaviour {
public:
    // Throws ArgumentOutOfRangeException unless count lies between 0 and the number of positions.
    void Setup(int count, const std::vector<glm::vec2>& layoutPositions, const std::shared_ptr<Platform::Sprite>& sprite);
    // Refers to the row's own list, so a later Setup or SetSpriteButtons changes what the caller
    // sees.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    // Replaces the list only; the count text stays as it was.
    void SetSpriteButtons(std::vector<SpriteButtonWithNumberSimple*> spriteButtons) { m_spriteButtons = std::move(spriteButtons); }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_countText;
    // Optional: when unset, Setup uses the component's own node.
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    PLATFORM_FIELDS(SpriteButtonLayout, m_spriteButtonSource, m_countText, m_spriteButtonParent)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSubtract2
