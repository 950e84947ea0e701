/*
 * Makes a particle effect follow one mouse or touch pointer, polled each frame. Update is a
 * two-state machine on m_isDown: it waits for the pointer to go down, then moves the particle
 * until the pointer lifts or can't be located. Positions go from screen to the local space of
 * m_parent, and from there to the world.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/ScreenCollider.h"
#include "Platform/App/Input.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ScreenCollider, ScreenCollider);

std::optional<glm::vec2> ScreenCollider::ScreenPoint() const {
    if (m_pointerId == -1) return glm::vec2(Platform::Input::mousePosition());
    // m_pointerId is an index into the current touches: 1 needs at least two touches, otherwise
    // there is no point.
    if (Platform::Input::touchCount() > m_pointerId) return Platform::Input::GetTouch(m_pointerId).position;
    return std::nullopt;
}

std::optional<glm::vec2> ScreenCollider::LocalPoint() const {
    const std::optional<glm::vec2> screen = ScreenPoint();
    if (!screen || !m_parent) return std::nullopt;
    glm::vec2 local{0.0f};
    // A failed conversion gives no point, which Update treats like a lost pointer.
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(m_parent.Get(), *screen, m_camera.Get(), local)) return std::nullopt;
    return local;
}

bool ScreenCollider::PointerWentDown() const {
    if (m_pointerId == -1) return Platform::Input::GetMouseButtonDown(0);
    return Platform::Input::touchCount() > m_pointerId && Platform::Input::GetTouch(m_pointerId).phase == Platform::TouchPhase::Began;
}

bool ScreenCollider::PointerWentUp() const {
    if (m_pointerId == -1) return Platform::Input::GetMouseButtonUp(0);
    // A touch that has vanished from the list doesn't count as lifted here; Update notices it
    // through the empty LocalPoint.
    if (Platform::Input::touchCount() <= m_pointerId) return false;
    const Platform::TouchPhase phase = Platform::Input::GetTouch(m_pointerId).phase;
    return phase == Platform::TouchPhase::Ended || phase == Platform::TouchPhase::Canceled;
}

void ScreenCollider::MoveParticleTo(glm::vec2 localPoint) {
    auto* parent = m_parent.Get();
    auto* particle = m_uiParticle.Get();
    if (!parent || !particle) return;
    // The parent's space to the world, then onto the particle's plane.
    const glm::vec3 world = parent->GetNode()->TransformPoint({localPoint.x, localPoint.y, 0.0f});
    particle->SetPosition({world.x, world.y, 0.0f});
}

void ScreenCollider::Update() {
    if (!m_isDown) {
        if (!PointerWentDown()) return;
        const std::optional<glm::vec2> local = LocalPoint();
        // m_isDown stays false, so a press that can't be located starts no trail.
        if (!local) return;
        m_isDown = true;
        // Moved before Play, so that the emission begins under the pointer and not where the last
        // trail ended.
        MoveParticleTo(*local);
        if (auto* particles = m_particleSystem.Get()) particles->Play();
        return;
    }
    const std::optional<glm::vec2> local = LocalPoint();
    if (!local || PointerWentUp()) {
        m_isDown = false;
        // Stops the emission alone, so sparkles already in the air are not cleared.
        if (auto* particles = m_particleSystem.Get()) particles->Stop(Platform::ParticleSystemStopBehavior::StopEmitting);
        return;
    }
    MoveParticleTo(*local);
}

}  // namespace MyProject
