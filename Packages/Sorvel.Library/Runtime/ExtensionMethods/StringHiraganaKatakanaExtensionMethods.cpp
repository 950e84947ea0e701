/*
 * Converts between the two kana scripts and tests for hiragana, decoding UTF-8 one character at a
 * time. Both conversions run through one range shift with opposite signs, and the public functions
 * reject an absent text before reading it.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::StringHiraganaKatakanaExtensionMethods {

namespace {

std::string_view Checked(const NullableText& text) {
    if (text.IsNull()) throw Platform::NullReferenceException();
    return text.View();
}

// Shifts the code points of [begin, end] by delta; other characters, malformed bytes included,
// are copied as they are.
std::string Shift(std::string_view text, char32_t begin, char32_t end, int delta) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Characters::Character c = Utf8Characters::At(text, i);
        i += c.bytes.size();
        // The sum is done in int because delta is negative towards hiragana. Towards katakana,
        // U+304B + 0x60 = U+30AB; the way back subtracts the same 0x60.
        if (c.valid && c.codePoint >= begin && c.codePoint <= end) Utf8Characters::Append(out, static_cast<char32_t>(static_cast<int>(c.codePoint) + delta));
        else out += c.bytes;
    }
    return out;
}

}  // namespace

std::string ToKatakana(NullableText self) { return Shift(Checked(self), HIRAGANA_BEGIN, HIRAGANA_END, static_cast<int>(OFFSET)); }

std::string ToKatakanaIf(NullableText self, bool condition) {
    // Checked runs on the unconverted path too, so an absent text throws whatever the condition
    // is.
    return condition ? ToKatakana(self) : std::string(Checked(self));
}

std::string ToHiragana(NullableText self) { return Shift(Checked(self), KATAKANA_BEGIN, KATAKANA_END, -static_cast<int>(OFFSET)); }

bool IsHiragana(NullableText self) {
    const std::string_view text = Checked(self);
    for (size_t i = 0; i < text.size();) {
        const Utf8Characters::Character c = Utf8Characters::At(text, i);
        // The code point selects the single-character overload. A malformed sequence makes the
        // whole text fail, and the first failure ends the scan.
        if (!c.valid || !IsHiragana(c.codePoint)) return false;
        i += c.bytes.size();
    }
    return true;
}

}  // namespace Sorvel::StringHiraganaKatakanaExtensionMethods
