#pragma once
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

// Hiragana <-> katakana, character by character (ぁ..ゖ <-> ァ..ヶ); everything else, the long
// vowel mark ー and separate voicing marks included, is copied unchanged. An absent text throws
// NullReferenceException.
namespace Sorvel::StringHiraganaKatakanaExtensionMethods {

inline constexpr char32_t HIRAGANA_BEGIN = U'\u3041';
inline constexpr char32_t HIRAGANA_END = U'\u3096';
inline constexpr char32_t KATAKANA_BEGIN = U'\u30A1';
inline constexpr char32_t KATAKANA_END = U'\u30F6';
inline constexpr char32_t OFFSET = 0x60;

std::string ToKatakana(NullableText self);
// The text itself when condition is false.
std::string ToKatakanaIf(NullableText self, bool condition);
std::string ToHiragana(NullableText self);

template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
std::vector<std::string> ToKatakana(const R& self) {
    std::vector<std::string> out;
    for (const auto& text : self) out.push_back(ToKatakana(NullableText(text)));
    return out;
}
template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
std::vector<std::string> ToHiragana(const R& self) {
    std::vector<std::string> out;
    for (const auto& text : self) out.push_back(ToHiragana(NullableText(text)));
    return out;
}

// U+3041..U+30A0 (the kana, the voicing and iteration marks, ゟ and ゠) and the long vowel mark
// ー, so that words such as らーめん count as hiragana.
constexpr bool IsHiragana(char32_t c) { return (c >= U'\u3041' && c <= U'\u30A0') || c == U'\u30FC'; }
// Every character passes; true for the empty text.
bool IsHiragana(NullableText self);

}  // namespace Sorvel::StringHiraganaKatakanaExtensionMethods
