#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Color.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::WisdomReversi1 {

// One square of the board.
class BoardUnit final : public Platform::Component {};

// A stone (●) in the board's colour.
class BlackStone final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const Platform::Color& color);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(BlackStone, m_spriteRenderer)
};

// A star (☆): it first looks like the stones and, once found, turns over to its answer face.
class WhiteStone final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float FLIP_DURATION = 0.75f;

    void Setup(const Platform::Color& defaultColor, const Platform::Color& correctColor, std::function<void()> onClick);
    // Turns the star half round about its upright axis; the answer face shows from the quarter on.
    void PlayCorrect();
    float Angle() const { return m_angle; }

    Platform::Ref<Platform::Node> m_rotateBase;
    Platform::Ref<Platform::SpriteRenderer> m_defaultSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_correctSpriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(WhiteStone, m_rotateBase, m_defaultSpriteRenderer, m_correctSpriteRenderer, m_button)

private:
    void SetAngle(float angle);

    float m_angle = 0.0f;
};

}  // namespace MyProject::WisdomReversi1
