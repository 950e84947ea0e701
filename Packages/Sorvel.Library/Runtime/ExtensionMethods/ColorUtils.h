#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "Platform/Core/Color.h"

// Colours from and to bytes, packed integers and HTML colour strings, and blending.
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

}  // namespace Sorvel::ColorUtils
