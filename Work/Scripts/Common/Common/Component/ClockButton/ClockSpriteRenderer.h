/*
 * Ties a sprite renderer and two clock hands into one analog face that a single Setup call sets.
 * The three parts are references named in the field list. The accessors give callers a plain
 * pointer to one part, past Setup.
 */
#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"

namespace MyProject {

// A world analog face with its two hands.
class ClockSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    // No sprite keeps the current face.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute);

    Platform::SpriteRenderer* Face() const { return m_spriteRenderer.Get(); }
    ClockLongHand* LongHand() const { return m_longHand.Get(); }
    ClockShortHand* ShortHand() const { return m_shortHand.Get(); }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClockLongHand> m_longHand;
    Platform::Ref<ClockShortHand> m_shortHand;
    // Names each Ref member above, so a new part has to be added in both places.
    PLATFORM_FIELDS(ClockSpriteRenderer, m_spriteRenderer, m_longHand, m_shortHand)
};

}  // namespace MyProject
