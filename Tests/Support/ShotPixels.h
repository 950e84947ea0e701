#pragma once
#include "Platform/Render/Image.h"

namespace TestSupport {

// Pixels of a frame (every fourth of each row and column) that are neither the background's colour
// (the top left corner's) nor near white: something is drawn.
inline int DrawnPixels(const Platform::Image& shot) {
    const Platform::Color32 back = shot.GetPixel(2, 2);
    int drawn = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const Platform::Color32 p = shot.GetPixel(x, y);
            drawn += (p.r != back.r || p.g != back.g || p.b != back.b) && p.r + p.g + p.b < 600;
        }
    return drawn;
}

}  // namespace TestSupport
