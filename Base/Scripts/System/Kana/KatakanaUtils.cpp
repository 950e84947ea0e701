/*
 * Keeps the katakana tables, cut from one literal, but judges texts by code point instead of by
 * table. The text tests read UTF-8 one character at a time and stop at the first that fails. A
 * null text throws, while an empty one passes, since no character in it fails.
 */
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// Same order as the hiragana literal, so a number names the same sound in both scripts: 6 is か
// there and カ here.
constexpr const char* kKatakanaWithVoiced =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
constexpr size_t kBasicCount = 46;

std::vector<std::string> Basic(const char* text) {
    std::vector<std::string> all = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    all.resize(kBasicCount);
    return all;
}

// The utility library's wider hiragana test: the hiragana block up to U+30A0, and the long-vowel mark.
bool IsHiraganaText(std::string_view text) {
    // The index moves on by the byte length of the character just read, three for a kana, so each
    // read starts on a character boundary.
    for (size_t i = 0; i < text.size();) {
        const auto c = Sorvel::Utf8Characters::At(text, i);
        i += c.bytes.size();
        // ら (U+3089) lies in the range and ー is let in by the second test, so らーめん passes; ア
        // (U+30A2) lies outside and ends the walk.
        const bool hiragana = c.valid && ((c.codePoint >= 0x3041 && c.codePoint <= 0x30A0) || c.codePoint == 0x30FC);
        if (!hiragana) return false;
    }
    return true;
}

}  // namespace

const std::vector<std::string>& KatakanaUtils::KatakanasWithDakuonHandakuon() {
    static const std::vector<std::string> table = Sorvel::StringExtensionMethods::SplitByOneCharacter(kKatakanaWithVoiced);
    return table;
}

const std::vector<std::string>& KatakanaUtils::Katakanas() {
    static const std::vector<std::string> table = Basic(kKatakanaWithVoiced);
    return table;
}

const std::string& KatakanaUtils::GetKatakanaByNumber(int number) {
    if (number < 1 || static_cast<size_t>(number) > kBasicCount) throw Platform::IndexOutOfRangeException();
    return Katakanas()[static_cast<size_t>(number - 1)];
}

bool KatakanaUtils::IsKatakana(Sorvel::NullableText text) {
    if (text.IsNull()) throw Platform::ArgumentNullException("text");
    const std::string_view view = text.View();
    for (size_t i = 0; i < view.size();) {
        const auto c = Sorvel::Utf8Characters::At(view, i);
        i += c.bytes.size();
        if (!c.valid || !IsKatakana(c.codePoint)) return false;
    }
    return true;
}

// Each test must hold for the whole text by itself. あア fails the hiragana test at its second
// character, and the answer then rests on IsKatakana alone.
bool KatakanaUtils::IsHiraganaOrKatakana(Sorvel::NullableText text) {
    if (text.IsNull()) throw Platform::ArgumentNullException("text");
    return IsHiraganaText(text.View()) || IsKatakana(text);
}

}  // namespace MyProject
