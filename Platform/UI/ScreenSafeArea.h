#pragma once
#include "Platform/Core/RectTransform.h"

namespace Platform::Screen {

// The part of the screen clear of notches and rounded corners, in pixels from the bottom-left.
// The whole screen on desktop; a device layer (or a test) may set it.
Rect safeArea();
void SetSafeArea(const Rect& area);
// Back to the whole screen.
void ResetSafeArea();

}  // namespace Platform::Screen
