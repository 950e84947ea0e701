/*
 * Converts digits between ASCII and full width by adding or subtracting one fixed offset, and
 * copies everything else byte for byte. Widening can scan single bytes, whereas narrowing has to
 * decode characters first.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringFullWidthHalfWidthExtensionMethods.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::StringFullWidthHalfWidthExtensionMethods {

namespace {

// Distance from an ASCII digit to its full-width form: '0' is 0x30, and 0x30 + 0xFEE0 = 0xFF10.
constexpr char32_t kFullWidthOffset = 0xFEE0;

std::string_view Checked(const Sorvel::NullableText& text) {
    if (text.IsNull()) throw Platform::NullReferenceException();
    return text.View();
}

}  // namespace

std::string HalfWidthNumberToFullWidth(Sorvel::NullableText self) {
    const std::string_view text = Checked(self);
    std::string out;
    // A full-width digit takes three UTF-8 bytes, so this covers a text made up of digits alone.
    out.reserve(text.size() * 3);
    for (char c : text) {
        if (c >= '0' && c <= '9') Sorvel::Utf8Characters::Append(out, static_cast<char32_t>(c) + kFullWidthOffset);
        else out.push_back(c);
    }
    return out;
}

std::string HalfWidthNumberToFullWidth(int self) { return HalfWidthNumberToFullWidth(std::to_string(self)); }

std::string FullWidthNumberToHalfWidth(Sorvel::NullableText self) {
    const std::string_view text = Checked(self);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Sorvel::Utf8Characters::Character c = Sorvel::Utf8Characters::At(text, i);
        i += c.bytes.size();
        // The subtraction lands in 0x30 to 0x39, so the cast to char loses nothing. Malformed
        // bytes fail the valid test and are copied as they stand.
        if (c.valid && c.codePoint >= U'\uFF10' && c.codePoint <= U'\uFF19') out.push_back(static_cast<char>(c.codePoint - kFullWidthOffset));
        else out += c.bytes;
    }
    return out;
}

std::string FullWidthNumberToHalfWidth(int self) { return std::to_string(self); }

}  // namespace MyProject::StringFullWidthHalfWidthExtensionMethods
