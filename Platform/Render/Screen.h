#pragma once

namespace Platform {

// Size in pixels of what the app draws to: the window's back buffer, or 1920x1080 with no window.
namespace Screen {
int width();
int height();
// Internal: set by the graphics device when the back buffer is made or resized.
void SetSize(int width, int height);
// Back to the size with no window.
void ResetSize();
}  // namespace Screen

}  // namespace Platform
