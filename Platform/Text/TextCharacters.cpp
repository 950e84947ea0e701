/*
 * Classifies code points for line breaking and vertical text, using sorted tables for scattered
 * characters and range checks for whole blocks. CanBreakBetween combines several of these tests
 * into one decision about a pair of neighbours. Nothing here keeps state, so each answer depends
 * on the arguments alone.
 */
#include "Platform/Text/TextCharacters.h"

#include <algorithm>
#include <iterator>

namespace Platform::TextCharacters {

namespace {

// Sorted tables, searched by bisection.
constexpr char32_t kNoBreakBefore[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'\u00BB', U'\u2010', U'\u2013', U'\u2019', U'\u201D',
    U'\u2025', U'\u2026', U'\u203C', U'\u2047', U'\u2048', U'\u2049', U'\u3001', U'\u3002', U'\u3005', U'\u3009',
    U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301C', U'\u301F', U'\u303B',
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E',
    U'\u3095', U'\u3096', U'\u309B', U'\u309C', U'\u309D', U'\u309E', U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5',
    U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB',
    U'\u30FC', U'\u30FD', U'\u30FE', U'\u31F0', U'\u31F1', U'\u31F2', U'\u31F3', U'\u31F4', U'\u31F5', U'\u31F6',
    U'\u31F7', U'\u31F8', U'\u31F9', U'\u31FA', U'\u31FB', U'\u31FC', U'\u31FD', U'\u31FE', U'\u31FF', U'\uFF01',
    U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF60',
    U'\uFF61', U'\uFF63', U'\uFF64', U'\uFF65', U'\uFF70', U'\uFF9E', U'\uFF9F',
};

constexpr char32_t kNoBreakAfter[] = {
    U'(', U'[', U'{', U'\u00AB', U'\u2018', U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
    U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62',
};

constexpr char32_t kRotates[] = {
    U'(', U')', U'-', U'[', U']', U'{', U'}', U'~', U'\u2010', U'\u2013', U'\u2014', U'\u2015', U'\u2025', U'\u2026',
    U'\u2212', U'\u2500', U'\u3008', U'\u3009', U'\u300A', U'\u300B', U'\u300C', U'\u300D', U'\u300E', U'\u300F',
    U'\u3010', U'\u3011', U'\u3014', U'\u3015', U'\u3016', U'\u3017', U'\u3018', U'\u3019', U'\u301C', U'\u30A0',
    U'\u30FC', U'\uFF08', U'\uFF09', U'\uFF0D', U'\uFF1D', U'\uFF3B', U'\uFF3D', U'\uFF5B', U'\uFF5D', U'\uFF5E',
    U'\uFF70',
};

template <size_t N>
bool In(const char32_t (&table)[N], char32_t c) {
    // Bisection needs ascending order: an entry added out of place can be missed, or hide others.
    return std::binary_search(std::begin(table), std::end(table), c);
}

}  // namespace

// Line feeds are not included. The zero-width space U+200B is, so it offers a break without
// showing a gap.
bool IsWhitespace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u2002' || c == U'\u2003' || c == U'\u200B'; }

// Wider than ideographs: it also takes in Hangul, full-width and half-width forms, and symbol and
// emoji blocks, so lines may break beside those without a space.
bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoBreakBefore(char32_t c) { return In(kNoBreakBefore, c); }

bool NoBreakAfter(char32_t c) { return In(kNoBreakAfter, c); }

bool CanBreakBetween(char32_t before, char32_t after) {
    // The order of the tests matters. Refusing a break before whitespace keeps a run of blanks at
    // the end of its line: in "a b" the break falls between the blank and 'b'. As blanks are
    // tested before the tables, a break after one is allowed even in front of ')'.
    if (IsWhitespace(after) || JoinsPrevious(after)) return false;
    if (IsWhitespace(before)) return true;
    if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
    // Two Latin letters give false, so words stay whole; one CJK neighbour is enough to allow a
    // break.
    return IsCjk(before) || IsCjk(after);
}

bool RotatesInVertical(char32_t c) { return In(kRotates, c); }

bool SidewaysInVertical(char32_t c) {
    if (c < 0x21 || IsWhitespace(c)) return false;
    // Covers everything below Hangul Jamo, plus half-width katakana. The tables are not consulted,
    // so '(' is true both here and in RotatesInVertical.
    return c < 0x1100 || (c >= 0xFF61 && c <= 0xFF9F);
}

bool JoinsPrevious(char32_t c) {
    // Combining marks, variation selectors, the zero-width joiner, emoji skin tones and tag
    // characters: they modify what stands before them, so CanBreakBetween never parts them from
    // it.
    return (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || c == 0x20E3 || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x3099 && c <= 0x309A) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace Platform::TextCharacters
