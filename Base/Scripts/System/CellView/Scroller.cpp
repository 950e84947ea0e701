/*
 * Every change of position passes through Set, which clamps it and notifies the callback only when
 * the value differs. Drag handlers move the position directly and leave a velocity behind; Update
 * then either advances a ScrollTo animation or lets that velocity decay. StartSnap turns the end
 * of a glide into a short animation to a whole position. A running animation takes precedence over
 * inertia, and JumpTo or a new drag cancels both.
 */
#include "Base/Scripts/System/CellView/Scroller.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Scroller, Scroller);

void Scroller::Set(float position) {
    const float clamped = std::clamp(position, 0.0f, m_maxPosition);
    if (clamped == m_position) return;
    m_position = clamped;
    if (m_onValueChanged) m_onValueChanged(m_position);
}

// Setting the old position again re-clamps it: at position 8, a new maximum of 5 moves the view to
// 5 and notifies, while a position still in range stays silent.
void Scroller::SetMaxPosition(float max) {
    m_maxPosition = std::max(0.0f, max);
    Set(m_position);
}

void Scroller::JumpTo(float position) {
    m_animating = m_snapping = false;
    m_velocity = 0.0f;
    Set(position);
}

void Scroller::ScrollTo(float position, float duration, Platform::Ease ease) {
    m_velocity = 0.0f;
    m_snapping = false;
    if (duration <= 0.0f) {
        JumpTo(position);
        return;
    }
    m_animating = true;
    m_from = m_position;
    m_to = std::clamp(position, 0.0f, m_maxPosition);
    m_elapsed = 0.0f;
    m_duration = duration;
    m_ease = ease;
}

void Scroller::StartSnap() {
    const float target = std::clamp(std::round(m_position), 0.0f, m_maxPosition);
    m_velocity = 0.0f;
    // The velocity is already zero here, so Update falls idle even when no snap follows.
    if (target == m_position || !m_snap) return;
    ScrollTo(target, m_snapDuration, Platform::Ease::OutCubic);
    m_snapping = true;
}

void Scroller::Update() {
    const float dt = Platform::Time::unscaledDeltaTime();
    if (m_animating) {
        m_elapsed += dt;
        const float t = m_duration > 0.0f ? std::min(1.0f, m_elapsed / m_duration) : 1.0f;
        Set(m_from + (m_to - m_from) * Platform::EaseEvaluate(m_ease, t));
        if (t >= 1.0f) m_animating = m_snapping = false;
        return;
    }
    if (m_dragging || m_velocity == 0.0f) return;
    // Raising the rate to dt makes the decay independent of frame rate: at 0.03, a velocity of 10
    // is 0.3 after one second, however many frames that took.
    m_velocity *= std::pow(m_decelerationRate, dt);
    const float before = m_position;
    Set(m_position + m_velocity * dt);
    // An unchanged position usually means the clamp is holding it at an end, so the glide finishes
    // there instead of pushing on.
    const bool stopped = m_position == before;
    if (std::abs(m_velocity) < m_snapVelocityThreshold || stopped) StartSnap();
}

void Scroller::OnBeginDrag(Platform::PointerEventData&) {
    m_dragging = true;
    m_animating = m_snapping = false;
    m_velocity = 0.0f;
}

void Scroller::OnDrag(Platform::PointerEventData& eventData) {
    if (!m_dragging || m_cellLength <= 0.0f) return;
    // Dragging up (or left) moves on through the data.
    const float pixels = m_scrollDirection == ScrollDirection::Vertical ? eventData.delta.y : -eventData.delta.x;
    // With a cell length of 100, 50 pixels are half a position; over a frame of 0.02 s that leaves
    // a velocity of 25 positions per second.
    const float step = pixels / m_cellLength;
    Set(m_position + step);
    const float dt = Platform::Time::unscaledDeltaTime();
    if (dt > 0.0f) m_velocity = step / dt;
}

void Scroller::OnEndDrag(Platform::PointerEventData&) {
    m_dragging = false;
    if (!m_inertia || std::abs(m_velocity) < m_snapVelocityThreshold) StartSnap();
}

}  // namespace MyProject
