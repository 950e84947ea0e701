/*
 * Converts between colours with float channels and bytes, packed integers or HTML colour text.
 * Text is read by TryParseHtmlString, which sends a leading # to ParseHex and looks up anything
 * else in kNames. Writing runs the other way: Channel scales and rounds, the packing functions
 * shift the channels into place, and Hex prints the packed number. Nothing is kept between calls,
 * and the name table is constant.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace Sorvel::ColorUtils {

namespace {

// Multiplying by this rounds twice, so a result may differ in its last bit from the division by
// 255.0f in the byte overloads.
constexpr float kInv255 = 1.0f / 255.0f;

// Gives -1 for anything that is not a hex digit, which ParseHex takes as a failed parse.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be stored in lower case, because TryParseHtmlString lowers its input before
// comparing. The number is laid out as 0xRRGGBB, as FromRGB reads it.
struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The basic HTML colour names plus the few the app's tables use.
constexpr std::array<NamedColor, 22> kNames{{
    {"black", 0x000000}, {"silver", 0xC0C0C0}, {"gray", 0x808080},    {"grey", 0x808080},   {"white", 0xFFFFFF},
    {"maroon", 0x800000}, {"red", 0xFF0000},   {"purple", 0x800080},  {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF},
    {"green", 0x008000}, {"lime", 0x00FF00},   {"olive", 0x808000},   {"yellow", 0xFFFF00}, {"navy", 0x000080},
    {"blue", 0x0000FF},  {"teal", 0x008080},   {"aqua", 0x00FFFF},    {"cyan", 0x00FFFF},   {"orange", 0xFFA500},
    {"brown", 0xA52A2A}, {"lightblue", 0xADD8E6},
}};

// Takes the digits without the #. Channels are gathered in a local array and color is written
// last, which is how a failed parse leaves it as it was.
bool ParseHex(std::string_view digits, Platform::Color& color) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        int value;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // A short digit stands for itself written twice, and 17 is 0x11: f gives 255 and 8
            // gives 136, or 0x88.
            value = d * 17;
        } else {
            // Only lengths 6 and 8 get here, so the second digit of a pair is always in range.
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            value = hi * 16 + lo;
        }
        channels[i] = value;
    }
    color = FromRGBA(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                     static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
    return true;
}

// Half to even on the double value, as the packers promise.
int64_t Channel(float value) { return static_cast<int64_t>(std::nearbyint(static_cast<double>(value * 255.0f))); }

// The digit count is a least width, padded with zeros: 255 at width 6 prints 0000ff. The buffer
// has room for the 16 digits that a 64-bit value can need.
std::string Hex(int64_t value, int digits, bool upper) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, upper ? "%0*llX" : "%0*llx", digits,
                  static_cast<unsigned long long>(value));
    return buffer;
}

}  // namespace

Platform::Color FromRGB(uint8_t r, uint8_t g, uint8_t b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
Platform::Color FromRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
Platform::Color FromARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) { return FromRGBA(r, g, b, a); }

namespace {
// The mask drops the bits outside the wanted byte, so FromRGB(0x80FF0000) reads red 255 and
// ignores the 0x80 above it.
float Byte(int64_t value, int shift) { return static_cast<float>((value >> shift) & 0xFF) * kInv255; }
}  // namespace

Platform::Color FromRGB(int64_t value) { return {Byte(value, 16), Byte(value, 8), Byte(value, 0), 1.0f}; }
Platform::Color FromRGBA(int64_t value) { return {Byte(value, 24), Byte(value, 16), Byte(value, 8), Byte(value, 0)}; }
Platform::Color FromARGB(int64_t value) { return {Byte(value, 16), Byte(value, 8), Byte(value, 0), Byte(value, 24)}; }

bool TryParseHtmlString(std::string_view htmlString, Platform::Color& color) {
    // front() needs at least one character, so empty text has to be turned away first.
    if (htmlString.empty()) return false;
    if (htmlString.front() == '#') return ParseHex(htmlString.substr(1), color);
    std::string lower(htmlString);
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : kNames) {
        if (lower == named.name) {
            color = FromRGB(static_cast<int64_t>(named.rgb));
            return true;
        }
    }
    return false;
}

// The parse result can be ignored because color already holds the fallback and a failed parse does
// not touch it.
Platform::Color FromRGB(std::string_view htmlString) {
    Platform::Color color = Platform::Color::Clear();
    TryParseHtmlString(htmlString, color);
    return color;
}

// One parse serves both names, since the 4 and 8 digit forms already carry alpha.
Platform::Color FromRGBA(std::string_view htmlString) { return FromRGB(htmlString); }

Platform::Color AlphaBlend(const Platform::Color& backgroundColor, const Platform::Color& overlapColor, float alpha) {
    return Platform::Color::LerpUnclamped(backgroundColor, overlapColor, alpha);
}

// Shifts of negative channels are done on the unsigned bit pattern, where they are defined.
int64_t ToRGB(const Platform::Color& self) {
    // Channels within 0..1 each fill at most their own 8 bits, so the OR cannot mix them. (1, 0.5,
    // 0) gives 255, 128 (from 127.5) and 0, packed as 0xFF8000.
    return static_cast<int64_t>((static_cast<uint64_t>(Channel(self.r)) << 16) |
                                (static_cast<uint64_t>(Channel(self.g)) << 8) | static_cast<uint64_t>(Channel(self.b)));
}

int64_t ToRGBA(const Platform::Color& self) {
    return static_cast<int64_t>((static_cast<uint64_t>(Channel(self.r)) << 24) |
                                (static_cast<uint64_t>(Channel(self.g)) << 16) |
                                (static_cast<uint64_t>(Channel(self.b)) << 8) | static_cast<uint64_t>(Channel(self.a)));
}

int64_t ToARGB(const Platform::Color& self) {
    return static_cast<int64_t>((static_cast<uint64_t>(Channel(self.a)) << 24) |
                                (static_cast<uint64_t>(Channel(self.r)) << 16) |
                                (static_cast<uint64_t>(Channel(self.g)) << 8) | static_cast<uint64_t>(Channel(self.b)));
}

std::string ToRGBHtmlStringLower(const Platform::Color& self) { return Hex(ToRGB(self), 6, false); }
std::string ToRGBHtmlStringUpper(const Platform::Color& self) { return Hex(ToRGB(self), 6, true); }
std::string ToRGBAHtmlStringLower(const Platform::Color& self) { return Hex(ToRGBA(self), 8, false); }
std::string ToRGBAHtmlStringUpper(const Platform::Color& self) { return Hex(ToRGBA(self), 8, true); }
std::string ToARGBHtmlStringLower(const Platform::Color& self) { return Hex(ToARGB(self), 8, false); }
std::string ToARGBHtmlStringUpper(const Platform::Color& self) { return Hex(ToARGB(self), 8, true); }

}  // namespace Sorvel::ColorUtils
