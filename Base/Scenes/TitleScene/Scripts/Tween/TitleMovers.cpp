/*
 * Moves the title's flying things across the screen. Airplane, swallow and balloon share a cycle:
 * Ready draws a new delay and has Place set the start, Update waits out the delay, then calls Fly
 * each frame until it reports that the object has left, and begins again with Ready. The cloud has
 * its own Update, without a delay, and wraps from the right edge to the left. Dragging an object
 * suspends its flight.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleMovers.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/PixelSteps.h"
#include <algorithm>
#include <cmath>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenAirplane, TweenAirplane);
PLATFORM_REGISTER_COMPONENT(TweenSwallow, TweenSwallow);
PLATFORM_REGISTER_COMPONENT(TweenBalloon, TweenBalloon);
PLATFORM_REGISTER_COMPONENT(TweenCloud, TweenCloud);

float RangeFloat::ValueAtRandom() const { return Sorvel::EngineRandom::Range(m_min, m_max); }

glm::vec2 TitleFlyingMover::Position() const { return m_rectTransform ? m_rectTransform->anchoredPosition() : glm::vec2(0.0f); }

void TitleFlyingMover::SetPosition(glm::vec2 position) {
    if (auto* rect = m_rectTransform.Get()) rect->SetAnchoredPosition(position);
}

void TitleFlyingMover::Ready() {
    // State, timer and delay are reset even when a reference is missing; just the placing needs
    // both rectangles.
    m_state = State::IDLE;
    m_elapsedTime = 0.0f;
    m_delay = m_delayRandom.ValueAtRandom();
    if (!m_screenRectTransform || !m_rectTransform) return;
    // Placed before the delay runs, so the object waits at its start point. The clamp keeps the
    // factor in 0 to 1 for Place.
    Place(std::clamp(Sorvel::EngineRandom::Range(0.0f, 1.0f), 0.0f, 1.0f));
}

void TitleFlyingMover::Update() {
    if (!m_screenRectTransform || !m_rectTransform) return;
    const float dt = Platform::Time::unscaledDeltaTime();
    if (m_state == State::IDLE) {
        m_elapsedTime += dt;
        if (m_elapsedTime >= m_delay) m_state = State::PLAY;
        // Flight begins in the frame after the delay ends.
        return;
    }
    // Only the flight is paused; the delay above keeps counting during a drag.
    if (m_draggable && m_draggable->IsDrag()) return;
    if (Fly(dt)) Ready();
}

void TweenAirplane::Place(float r) {
    ScreenRectTransform& screen = *m_screenRectTransform;
    const auto& rect = *m_rectTransform;
    const float bottom = screen.GetBottomEdge(rect);
    const float top = screen.GetTopEdge(rect);
    // Starts at the left edge in the lower half: with bottom -400, top 400 and r 0.5, y is -200.
    SetPosition({screen.GetLeftEdge(rect), bottom + (top - bottom) / 2.0f * r});
}

bool TweenAirplane::Fly(float deltaTime) {
    SetPosition(Position() + m_speed * deltaTime);
    // Either edge ends the flight, since the path may climb out at the top before it reaches the
    // right.
    return m_screenRectTransform->IsOverRightEdge(*m_rectTransform) || m_screenRectTransform->IsOverTopEdge(*m_rectTransform);
}

void TweenSwallow::Place(float r) {
    ScreenRectTransform& screen = *m_screenRectTransform;
    const auto& rect = *m_rectTransform;
    const float bottom = screen.GetBottomEdge(rect);
    const float top = screen.GetTopEdge(rect);
    const float middle = bottom + (top - bottom) / 2.0f;
    // The mirror of the airplane: from the right edge, in the upper half. With the same edges and
    // r 0.5, y is 200.
    SetPosition({screen.GetRightEdge(rect), middle + (top - middle) * r});
}

bool TweenSwallow::Fly(float deltaTime) {
    SetPosition(Position() + m_speed * deltaTime);
    return m_screenRectTransform->IsOverLeftEdge(*m_rectTransform) || m_screenRectTransform->IsOverBottomEdge(*m_rectTransform);
}

void TweenBalloon::Start() {
    TitleFlyingMover::Start();
    Platform::Ref<TweenBalloon> self(this);
    // A drop moves the centre of the sway to where the balloon was let go; otherwise the next Fly
    // would pull it back to its old column.
    if (auto* draggable = m_draggable.Get()) draggable->SetOnEndDrag([self] {
        if (auto* balloon = self.Get()) balloon->m_baseX = balloon->Position().x;
    });
}

void TweenBalloon::Place(float r) {
    ScreenRectTransform& screen = *m_screenRectTransform;
    const auto& rect = *m_rectTransform;
    const float left = screen.GetLeftEdge(rect);
    m_baseX = left + (screen.GetRightEdge(rect) - left) * r;
    SetPosition({m_baseX, screen.GetBottomEdge(rect)});
}

bool TweenBalloon::Fly(float deltaTime) {
    const float y = Position().y + m_moveSpeed * deltaTime;
    // Taken from m_baseX and not from the current x, so the sway stays within m_curveWidth of its
    // centre and doesn't add up over frames.
    const float x = m_baseX + m_curveWidth * static_cast<float>(std::sin(Platform::Time::time() * m_curveSpeed));
    SetPosition({x, y});
    return m_screenRectTransform->IsOverTopEdge(*m_rectTransform);
}

void TweenCloud::Update() {
    auto* rect = m_rectTransform.Get();
    auto* screen = m_screenRectTransform.Get();
    if (!rect || !screen || (m_draggable && m_draggable->IsDrag())) return;
    glm::vec2 position = rect->anchoredPosition();
    // Moved by something else (a finger, the layout): drift on from there.
    if (!m_hasShown || position.x != m_shownX) m_x = position.x;
    // m_x keeps the unrounded position. Adding to the rounded one would lose small steps: a third
    // of a pixel a frame would round back to the same pixel each time.
    m_x += m_speed * Platform::Time::unscaledDeltaTime();
    if (m_x > screen->GetRightEdge(*rect)) m_x = screen->GetLeftEdge(*rect);
    position.x = ToWholePixels(m_x, PixelsPerUnit(rect->GetNode()));
    // Holds exactly the value written to the rectangle, so the comparison in the next frame can
    // detect a move from outside.
    m_shownX = position.x;
    m_hasShown = true;
    // Skips the write while the rounded position is unchanged.
    if (position != rect->anchoredPosition()) rect->SetAnchoredPosition(position);
}

}  // namespace MyProject
