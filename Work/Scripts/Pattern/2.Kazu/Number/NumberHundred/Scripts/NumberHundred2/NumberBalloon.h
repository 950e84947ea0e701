#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberHundred2 {

// Keeps a balloon flying at one speed: a bounce turns it, never slows it.
class NumberBalloonMover final : public Sorvel::CacheableBehaviour {
public:
    // angle in degrees.
    void Setup(float speed, float angle);
    // Joins the physics and flies: until then the body takes no push.
    void Play();
    // Stays where it is: the body's position is frozen, other constraints kept.
    void Stop();
    void FixedUpdate() override;
    bool IsPlaying() const { return m_isPlaying; }
    float Speed() const { return m_speed; }

private:
    Platform::Ref<Platform::Rigidbody2D> m_rigidbody2D;
    PLATFORM_FIELDS(NumberBalloonMover, m_rigidbody2D)

    bool m_isPlaying = false;
    float m_speed = 0;
    glm::vec2 m_velocity{0, 0};
};

// A numbered balloon the child taps.
class NumberBalloon final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, const Platform::Color& color, float speed, float angle, std::function<void()> onClick);
    void Play() { m_mover->Play(); }
    void Stop() { m_mover->Stop(); }
    int Number() const { return m_number; }
    NumberBalloonMover* Mover() const { return m_mover.Get(); }

private:
    Platform::Ref<NumberBalloonMover> m_mover;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextMesh> m_numberText;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    PLATFORM_FIELDS(NumberBalloon, m_mover, m_button, m_numberText, m_spriteRenderers)

    int m_number = 0;
};

}  // namespace MyProject::NumberHundred2
