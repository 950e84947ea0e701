/*
 * Converts RGB colours to hue, saturation and value and back so that the value alone can be moved,
 * and measures the contrast of two colours. Brighten and Darken both end in ShiftValue, which runs
 * ToHsv, a clamp and FromHsv; Darken only negates the amount. The span forms keep the order and
 * size of their input. ContrastRatio takes a separate path through linearised channels.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"

#include <algorithm>
#include <cmath>

namespace Sorvel::ColorExtensionMethods {

namespace {

struct Hsv {
    float h, s, v;  // h in 0..1
};

Hsv ToHsv(const Platform::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // A grey has delta 0 and keeps hue 0, which also avoids a division by zero.
    if (delta > 0.0f) {
        float h;
        if (max == c.r) h = (c.g - c.b) / delta;
        else if (max == c.g) h = 2.0f + (c.b - c.r) / delta;
        else h = 4.0f + (c.r - c.g) / delta;
        h /= 6.0f;
        // Only the red branch can go negative: magenta (1, 0, 1) gives -1, then -1/6, then 5/6.
        if (h < 0.0f) h += 1.0f;
        out.h = h;
    }
    return out;
}

Platform::Color FromHsv(const Hsv& hsv) {
    if (hsv.s <= 0.0f) return {hsv.v, hsv.v, hsv.v, 1.0f};
    // A hue of exactly 1 wraps to 0 here, so the sector stays within 0 to 5.
    const float scaled = (hsv.h - std::floor(hsv.h)) * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0: return {hsv.v, t, p, 1.0f};
        case 1: return {q, hsv.v, p, 1.0f};
        case 2: return {p, hsv.v, t, 1.0f};
        case 3: return {p, q, hsv.v, 1.0f};
        case 4: return {t, p, hsv.v, 1.0f};
        default: return {hsv.v, p, q, 1.0f};
    }
}

Platform::Color ShiftValue(const Platform::Color& c, float amount) {
    Hsv hsv = ToHsv(c);
    // Black has saturation 0, so raising its value gives a grey.
    hsv.v = std::clamp(hsv.v + amount, 0.0f, 1.0f);
    return FromHsv(hsv);
}

}  // namespace

Platform::Color Brighten(const Platform::Color& self, float amount) { return ShiftValue(self, amount); }
Platform::Color Darken(const Platform::Color& self, float amount) { return ShiftValue(self, -amount); }

std::vector<Platform::Color> Brighten(std::span<const Platform::Color> self, float amount) {
    std::vector<Platform::Color> result;
    result.reserve(self.size());
    for (const Platform::Color& c : self) result.push_back(Brighten(c, amount));
    return result;
}

std::vector<Platform::Color> Darken(std::span<const Platform::Color> self, float amount) {
    std::vector<Platform::Color> result;
    result.reserve(self.size());
    for (const Platform::Color& c : self) result.push_back(Darken(c, amount));
    return result;
}

namespace {
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(const Platform::Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
}  // namespace

float ContrastRatio(const Platform::Color& a, const Platform::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // White on black is 1.05 / 0.05 = 21; the offset also keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace Sorvel::ColorExtensionMethods
