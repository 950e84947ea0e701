/*
 * Launches numbered balloons and holds each at a fixed speed while physics turns it. Setup stores
 * the speed and velocity, Play hands that velocity to the body, and FixedUpdate corrects the speed
 * until Stop freezes the position. Setup must therefore come before Play.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberBalloon.h"
#include <cmath>
#include <string>
#include <glm/geometric.hpp>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberHundred2 {

PLATFORM_REGISTER_COMPONENT(NumberBalloonMover, NumberHundred2NumberBalloonMover);
PLATFORM_REGISTER_COMPONENT(NumberBalloon, NumberHundred2NumberBalloon);

void NumberBalloonMover::Setup(float speed, float angle) {
    m_speed = speed;
    const float radians = angle * 3.14159265f / 180.0f;
    // Angle 0 points along +x: speed 2 at 90 degrees gives about (0, 2).
    m_velocity = speed * glm::vec2(std::cos(radians), std::sin(radians));
}

void NumberBalloonMover::Play() {
    m_isPlaying = true;
    m_rigidbody2D->SetSimulated(true);
    m_rigidbody2D->SetVelocity(m_velocity);
}

void NumberBalloonMover::Stop() {
    m_isPlaying = false;
    Platform::Rigidbody2D* body = m_rigidbody2D.Get();
    body->SetConstraints(body->constraints() | Platform::RigidbodyConstraints2D::FreezePosition);
    body->SetVelocity({0, 0});
}

void NumberBalloonMover::FixedUpdate() {
    if (!m_isPlaying) return;
    Platform::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    const glm::vec2 velocity = body->velocity();
    const float length = glm::length(velocity);
    if (std::abs(length - m_speed) < 0.0001f) return;
    // Rescaling keeps the direction: (3, 0) at speed 2 becomes (2, 0). A nearly still body has no
    // usable direction and would mean dividing by almost zero, so it is set to rest.
    body->SetVelocity(length <= 0.00001f ? glm::vec2(0, 0) : velocity * (m_speed / length));
}

void NumberBalloon::Setup(int number, const Platform::Color& color, float speed, float angle, std::function<void()> onClick) {
    m_number = number;
    m_numberText->SetText(std::to_string(number));
    for (const auto& renderer : m_spriteRenderers)
        if (renderer) renderer->SetColor(color);
    m_button->SetOnClick(std::move(onClick));
    m_mover->Setup(speed, angle);
}

}  // namespace MyProject::NumberHundred2
