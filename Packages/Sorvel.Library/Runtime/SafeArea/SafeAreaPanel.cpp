/*
 * Converts the screen's safe area into anchors of the panel's rectangle, as fractions of the
 * screen size. Apply stores the state it laid out for, and Update calls it again only when the
 * current state differs from that. The minimum margin is not compared, so call Apply after
 * changing it alone.
 */
#include "Packages/Sorvel.Library/Runtime/SafeArea/SafeAreaPanel.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(SafeAreaPanel, SafeAreaPanel);

void SafeAreaPanel::Apply() {
    const int width = Platform::Screen::width();
    const int height = Platform::Screen::height();
    const Platform::Rect area = Platform::Screen::safeArea();
    m_lastSafeArea = area;
    m_lastScreen = {width, height};
    m_lastEdges = m_controlEdges;
    Platform::RectTransform* rect = rectTransform();
    if (!rect || width <= 0 || height <= 0) return;
    // The larger value wins, not the sum: an inset of 40 with a margin of 16 gives 40, an inset of
    // 0 gives 16.
    auto inset = [&](int edge, float safeInset, float margin) {
        return (m_controlEdges & edge) ? std::max(safeInset, margin) : 0.0f;
    };
    const float left = inset(LEFT, area.x, m_minimumMargin.left);
    // The far edges need the gap beyond the area: on a width of 1000, an area at x 50 that is 900
    // wide leaves 50.
    const float right = inset(RIGHT, static_cast<float>(width) - (area.x + area.width), m_minimumMargin.right);
    const float bottom = inset(BOTTOM, area.y, m_minimumMargin.bottom);
    const float top = inset(TOP, static_cast<float>(height) - (area.y + area.height), m_minimumMargin.top);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    rect->SetAnchorMin({left / w, bottom / h});
    rect->SetAnchorMax({1.0f - right / w, 1.0f - top / h});
    // With zero offsets the corners sit exactly on the anchors; leftover offsets would shift them.
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

void SafeAreaPanel::Update() {
    const Platform::Rect area = Platform::Screen::safeArea();
    const glm::ivec2 screen{Platform::Screen::width(), Platform::Screen::height()};
    const bool sameArea = area.x == m_lastSafeArea.x && area.y == m_lastSafeArea.y && area.width == m_lastSafeArea.width &&
                          area.height == m_lastSafeArea.height;
    if (sameArea && screen == m_lastScreen && m_controlEdges == m_lastEdges) return;
    Apply();
}

}  // namespace Sorvel
