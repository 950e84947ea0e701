/*
 * Turns the screen's safe area, in pixels, into anchors that are fractions of the screen. Enabling
 * forces a layout, while each Update compares the safe area, resolution and edge mask with those
 * last applied and returns early when they match. The margin is not compared, so a new margin
 * needs Apply(true) to show at once.
 */
#include "Base/Scripts/System/LayoutRule/SafeAreaPanel.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SafeAreaPanel, SafeAreaPanel);

void SafeAreaPanel::Apply(bool isForce) {
    auto* rt = GetNode()->Rect();
    if (!rt) throw Platform::InvalidOperationException("SafeAreaPanel needs a RectTransform on " + GetNode()->Name());
    const Platform::Rect area = Platform::Screen::safeArea();
    const int w = Platform::Screen::width();
    const int h = Platform::Screen::height();
    // Avoids dividing by zero below; nothing has been stored yet, so the next Update tries again.
    if (w == 0 || h == 0) return;
    const bool same = area.x == m_currentSafeArea.x && area.y == m_currentSafeArea.y && area.width == m_currentSafeArea.width &&
                      area.height == m_currentSafeArea.height && m_currentResolution == glm::ivec2(w, h) &&
                      m_currentControlEdges == m_controlEdges;
    // An anchor maximum of (0, 0) means the panel was never applied.
    if (!isForce && rt->anchorMax() != glm::vec2(0, 0) && same) return;

    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // The larger inset wins: on a 1000 pixel wide screen, a safe area starting at 20 with a margin
    // of 36 gives left 36 and an anchor of 0.036.
    const float left = std::max(area.x, m_minimumMargin.Left);
    const float right = std::min(area.x + area.width, W - m_minimumMargin.Right);
    const float bottom = std::max(area.y, m_minimumMargin.Bottom);
    const float top = std::min(area.y + area.height, H - m_minimumMargin.Top);
    auto controls = [this](Edge e) { return (m_controlEdges & static_cast<int>(e)) != 0; };
    // An edge that is not controlled goes to the screen's border, 0 or 1, and its margin is
    // ignored as well.
    const glm::vec2 anchorMin(controls(Edge::LEFT) ? left / W : 0.0f, controls(Edge::BOTTOM) ? bottom / H : 0.0f);
    const glm::vec2 anchorMax(controls(Edge::RIGHT) ? right / W : 1.0f, controls(Edge::TOP) ? top / H : 1.0f);

    m_currentSafeArea = area;
    m_currentResolution = {w, h};
    m_currentControlEdges = m_controlEdges;
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
}

}  // namespace MyProject
