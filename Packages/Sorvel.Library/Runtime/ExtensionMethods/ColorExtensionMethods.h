#pragma once
#include <span>
#include <vector>
#include "Platform/Core/Color.h"

// Lightening, darkening and contrast of colours.
namespace Sorvel::ColorExtensionMethods {

// Value (of hue, saturation, value) moved by amount and clamped to 0..1. The result is opaque
// whatever the input alpha.
Platform::Color Brighten(const Platform::Color& self, float amount);
Platform::Color Darken(const Platform::Color& self, float amount);
std::vector<Platform::Color> Brighten(std::span<const Platform::Color> self, float amount);
std::vector<Platform::Color> Darken(std::span<const Platform::Color> self, float amount);

// How far apart two colours read, from 1 (alike) to 21 (black and white): the ratio of their relative
// luminances (sRGB channels made linear, weighted 0.2126, 0.7152, 0.0722), each plus 0.05, the lighter
// over the darker. Alpha is ignored. 4.5 is the least a label needs on its ground.
float ContrastRatio(const Platform::Color& a, const Platform::Color& b);

}  // namespace Sorvel::ColorExtensionMethods
