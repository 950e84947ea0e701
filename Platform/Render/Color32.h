#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "Platform/Core/Color.h"

namespace Platform {

// RGBA colour, one byte per channel: the pixel format of textures, images and vertices.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    static Color32 FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
};
static_assert(sizeof(Color32) == 4);

}  // namespace Platform
