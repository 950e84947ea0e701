/*
 * Converts between canvas units, screen pixels and degrees, so that movers can round what they
 * show to whole pixels.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/PixelSteps.h"
#include <cmath>
#include <numbers>
#include "Platform/Core/Node.h"
#include "Platform/UI/Canvas.h"

namespace MyProject {

float PixelsPerUnit(const Platform::Node* node) {
    const auto* canvas = node ? node->GetComponentInParent<Platform::Canvas>() : nullptr;
    const auto* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->scaleFactor() : 1.0f;
}

float ToWholePixels(float units, float pixelsPerUnit) {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(pixelsPerUnit > 0.0f)) return units;
    // At 2 pixels per unit, 10.3 units are 20.6 pixels, rounded to 21, which gives 10.5 units.
    return std::round(units * pixelsPerUnit) / pixelsPerUnit;
}

float DegreesPerPixel(float radius, float pixelsPerUnit) {
    const float pixels = std::abs(radius) * pixelsPerUnit;
    if (!(pixels >= 1.0f)) return 0.0f;
    return static_cast<float>(180.0 / std::numbers::pi) / pixels;
}

}  // namespace MyProject
