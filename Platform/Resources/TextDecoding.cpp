/*
 * Turns text bytes into UTF-8 by matching a byte-order mark, stepping past it and re-encoding the
 * rest. The UTF-16 and UTF-32 readers assemble code points in the chosen byte order and hand them
 * to one encoder, which replaces values that UTF-8 cannot carry. Input that is marked as UTF-8 or
 * has no mark is copied without validation.
 */
#include "Platform/Resources/TextDecoding.h"

namespace Platform {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    // Surrogates and values above U+10FFFF are not valid code points, so replacing them here
    // spares both readers the check.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC splits into 0x2, 0x02 and 0x2C and comes out as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FromUtf16(std::span<const uint8_t> b, bool bigEndian) {
    std::string out;
    out.reserve(b.size());
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(b[i]) << 8 | b[i + 1]) : (uint32_t(b[i + 1]) << 8 | b[i]);
    };
    size_t i = 0;
    for (; i + 1 < b.size(); i += 2) {
        uint32_t u = unit(i);
        // i + 3 must be in range because the low surrogate takes the bytes at i + 2 and i + 3.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low surrogate; the loop's own step skips the high one.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD there
    }
    // An odd last byte cannot form a unit and leaves one replacement character.
    if (i < b.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string FromUtf32(std::span<const uint8_t> b, bool bigEndian) {
    std::string out;
    out.reserve(b.size() / 2);
    size_t i = 0;
    for (; i + 3 < b.size(); i += 4) {
        uint32_t cp = bigEndian ? (uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3])
                                : (uint32_t(b[i + 3]) << 24 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 1]) << 8 | b[i]);
        AppendUtf8(out, cp);
    }
    // One to three leftover bytes yield a single replacement character.
    if (i < b.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

bool StartsWith(std::span<const uint8_t> b, std::initializer_list<uint8_t> mark) {
    if (b.size() < mark.size()) return false;
    size_t i = 0;
    for (uint8_t m : mark)
        if (b[i++] != m) return false;
    return true;
}

}  // namespace

bool HasByteOrderMark(std::span<const uint8_t> b) {
    // UTF-32 LE needs no test of its own, as its mark begins with FF FE.
    return StartsWith(b, {0xEF, 0xBB, 0xBF}) || StartsWith(b, {0xFF, 0xFE}) || StartsWith(b, {0xFE, 0xFF}) || StartsWith(b, {0x00, 0x00, 0xFE, 0xFF});
}

std::string DecodeTextWithBom(std::span<const uint8_t> b) {
    // Copied as one block: the master tables are megabytes of text.
    if (StartsWith(b, {0xEF, 0xBB, 0xBF})) return std::string(reinterpret_cast<const char*>(b.data()) + 3, b.size() - 3);
    // UTF-32 LE shares its first two bytes with UTF-16 LE, so it is tested first.
    if (StartsWith(b, {0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(b.subspan(4), false);
    if (StartsWith(b, {0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(b.subspan(4), true);
    if (StartsWith(b, {0xFF, 0xFE})) return FromUtf16(b.subspan(2), false);
    if (StartsWith(b, {0xFE, 0xFF})) return FromUtf16(b.subspan(2), true);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace Platform
