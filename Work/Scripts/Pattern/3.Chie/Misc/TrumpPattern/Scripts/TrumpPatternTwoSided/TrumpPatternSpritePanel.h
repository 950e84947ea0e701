#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace Platform {
class Sprite;
}

namespace MyProject::TrumpPattern {

// One card group with its check button: copies of the hidden card source at the given places.
class TrumpPatternSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    // Copy i shows picture i at positions[i] and calls onTap(i) when tapped (no onTap: no taps); the copies
    // pop in, with their sound when isPlaySe; the check button calls onCheck.
    void Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& pictures, const std::vector<glm::vec2>& positions, bool isPlaySe,
               std::function<void(int)> onTap, std::function<void()> onCheck);
    const std::vector<SetSpriteComponent*>& Cards() const { return m_cards; }

    Platform::Ref<SetSpriteComponent> m_trumpButtonSource;
    Platform::Ref<ButtonEvent> m_button;

private:
    std::vector<SetSpriteComponent*> m_cards;

public:
    PLATFORM_FIELDS(TrumpPatternSpritePanel, m_trumpButtonSource, m_button)
};

}  // namespace MyProject::TrumpPattern
