/*
 * Holds an optional override of the safe area; while none is set, each call reads the current
 * screen size, so a resize shows at once.
 */
#include "Platform/UI/ScreenSafeArea.h"

#include <optional>
#include "Platform/Render/Screen.h"

namespace Platform::Screen {

namespace {
std::optional<Rect> g_safeArea;
}  // namespace

Rect safeArea() {
    if (g_safeArea) return *g_safeArea;
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void SetSafeArea(const Rect& area) { g_safeArea = area; }
void ResetSafeArea() { g_safeArea.reset(); }

}  // namespace Platform::Screen
