#pragma once
#include <cstdint>
#include <string_view>
#include "Platform/Core/Color.h"

// Colours from bytes, packed integers and HTML colour strings, and blending.
namespace Sorvel::ColorUtils {

// Each byte / 255.
Platform::Color FromRGB(uint8_t r, uint8_t g, uint8_t b);
Platform::Color FromRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
Platform::Color FromARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b);

// 0xRRGGBB (alpha 1) / 0xRRGGBBAA / 0xAARRGGBB.
Platform::Color FromRGB(int64_t value);
Platform::Color FromRGBA(int64_t value);
Platform::Color FromARGB(int64_t value);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...), case ignored.
// A string that does not parse gives transparent black (all channels 0).
Platform::Color FromRGB(std::string_view htmlString);
Platform::Color FromRGBA(std::string_view htmlString);
// The parser itself: false, and color untouched, when the string does not parse.
bool TryParseHtmlString(std::string_view htmlString, Platform::Color& color);

// background + (overlap - background) x alpha on all four channels, not clamped.
Platform::Color AlphaBlend(const Platform::Color& backgroundColor, const Platform::Color& overlapColor, float alpha);

}  // namespace Sorvel::ColorUtils
