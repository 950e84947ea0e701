#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "Platform/Core/Color.h"

// Lightening, darkening, contrast and hexadecimal packing of colours.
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

// Channels x 255 rounded half to even, not clamped, packed as 0xRRGGBB / 0xRRGGBBAA / 0xAARRGGBB.
int64_t ToRGB(const Platform::Color& self);
int64_t ToRGBA(const Platform::Color& self);
int64_t ToARGB(const Platform::Color& self);

// The packed values as hex digits, no "#": six for RGB, eight for the alpha forms.
std::string ToRGBHtmlStringLower(const Platform::Color& self);
std::string ToRGBHtmlStringUpper(const Platform::Color& self);
std::string ToRGBAHtmlStringLower(const Platform::Color& self);
std::string ToRGBAHtmlStringUpper(const Platform::Color& self);
std::string ToARGBHtmlStringLower(const Platform::Color& self);
std::string ToARGBHtmlStringUpper(const Platform::Color& self);

}  // namespace Sorvel::ColorExtensionMethods
