/*
 * Turns the screen's safe area into anchors on the target rectangle each time the component is
 * enabled. Apply changes nothing without a target, for an unchanged area or on a screen without
 * size, and it records the area only after setting the anchors.
 */
#include "Packages/Sorvel.Library/Runtime/Components/SafeAreaFitter.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(SafeAreaFitter, SafeAreaFitter);

void SafeAreaFitter::OnEnable() { Apply(Platform::Screen::safeArea()); }

void SafeAreaFitter::Reset() { m_rectTransform = GetNode()->Rect(); }

void SafeAreaFitter::Apply(const Platform::Rect& area) {
    Platform::RectTransform* rect = m_rectTransform.Get();
    if (!rect) return;
    if (area.x == m_currentArea.x && area.y == m_currentArea.y && area.width == m_currentArea.width && area.height == m_currentArea.height) return;
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    // No screen yet: nothing to take fractions of, and nothing stored, so the next enable tries again.
    if (width <= 0 || height <= 0) return;
    // With zero offset and zero size delta, the rectangle's edges lie exactly on its anchors.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    // On a 1000 by 2000 screen, an area at (0, 100) of 1000 by 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    rect->SetAnchorMin({area.x / width, area.y / height});
    rect->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
    m_currentArea = area;
}

}  // namespace Sorvel
