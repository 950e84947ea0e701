#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace MyProject {

// The basic katakana (46), the table with the voiced and half-voiced ones (71), and script tests.
class KatakanaUtils final {
public:
    KatakanaUtils() = delete;

    static const std::vector<std::string>& Katakanas();
    static const std::vector<std::string>& KatakanasWithDakuonHandakuon();
    // 1 is ア, 46 is ン; IndexOutOfRangeException outside.
    static const std::string& GetKatakanaByNumber(int number);

    // U+30A1 (ァ) to U+30FA (ヺ); the middle dot, the long-vowel mark and the iteration marks are not.
    static constexpr bool IsKatakana(char32_t character) { return character >= 0x30A1 && character <= 0x30FA; }
    // Every character passes; the empty text does. ArgumentNullException for an absent text.
    static bool IsKatakana(Sorvel::NullableText text);
    // All hiragana (the long-vowel mark allowed) or all katakana.
    static bool IsHiraganaOrKatakana(Sorvel::NullableText text);
    static bool IsNotHiraganaOrKatakana(Sorvel::NullableText text) { return !IsHiraganaOrKatakana(text); }
};

}  // namespace MyProject
