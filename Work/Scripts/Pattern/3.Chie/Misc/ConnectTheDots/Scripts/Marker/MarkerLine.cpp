/*
 * Draws one straight line between two dots with a two-point line renderer, and animates its
 * appearance and its clearing. Setup must run before PlayIn, which reads its end points from the
 * renderer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLine.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerLine, ConnectTheDotsMarkerLine, "ConnectTheDots::MarkerLine");

namespace {
constexpr float kPlayInSeconds = 0.5f;
}  // namespace

Platform::LineRenderer& MarkerLine::Line() const {
    if (!m_lineRenderer) throw Platform::NullReferenceException("ConnectTheDots::MarkerLine.m_lineRenderer");
    return *m_lineRenderer.Get();
}

void MarkerLine::Setup(float startX, float startY, float endX, float endY, int sortingOrder) {
    Platform::LineRenderer& line = Line();
    line.SetPositionCount(2);
    line.SetPosition(0, {startX, startY, 0.0f});
    line.SetPosition(1, {endX, endY, 0.0f});
    line.SetSortingOrder(sortingOrder);
}

Platform::Tween MarkerLine::PlayIn() {
    Platform::LineRenderer* line = &Line();
    // Read once, before the animation starts moving point 0, so the path stays fixed.
    const glm::vec3 from = line->GetPosition(1), to = line->GetPosition(0);
    // Point 0 travels from the line's end back to its start, so the line grows out of its end
    // point. For a line from (0, 0) to (4, 0), point 0 stands at (3, 0) when t is 0.25.
    return Platform::Virtual::Float(0.0f, 1.0f, kPlayInSeconds,
                                    [line, from, to](float t) { line->SetPosition(0, from + (to - from) * std::clamp(t, 0.0f, 1.0f)); })
        .SetEase(Platform::Ease::Linear)
        .SetLink(GetNode());
}

Platform::Tween MarkerLine::PlayOut() const {
    if (!m_tweenClearFade) throw Platform::NullReferenceException("ConnectTheDots::MarkerLine.m_tweenClearFade");
    return m_tweenClearFade->PlayOut(&Line());
}

}  // namespace MyProject::ConnectTheDots
