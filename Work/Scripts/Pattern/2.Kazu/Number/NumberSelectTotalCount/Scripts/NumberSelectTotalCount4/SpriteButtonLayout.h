/*
 * Declares the holder of one addend's pictures: Setup makes them from a source picture and a
 * shared sprite, and SpriteButtons() lends them out for later animation.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Sprite;
}

namespace MyProject::NumberSelectTotalCount4 {

// The pictures of one addend, rows of m_maxColumn, later copies drawn over earlier ones; no tap action.
class SpriteButtonLayout final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& commonSprite);
    // Returns a reference to the member, empty before Setup and changed by the next Setup; copy
    // the list to keep it longer.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{1.0f, 1.0f};
    // With 5, seven pictures make a row of five and a row of two.
    int m_maxColumn = 5;
    // m_spriteButtons is left out because Setup fills it at run time.
    PLATFORM_FIELDS(SpriteButtonLayout, m_spriteButtonSource, m_layoutSpacing, m_maxColumn)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectTotalCount4
