/*
 * Wraps texts, or a range of characters within them, in colour tags. Every path ends in the
 * overload that takes a Platform::Color; the overloads for a colour type first look the colour up
 * in the colour table, so a type without a row makes them throw. The range functions cut a text by
 * UTF-8 characters and colour the cut-out piece red.
 */
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::ColorTagExtensionMethods {

std::string WithColorTag(const std::string& text, const Platform::Color& color) {
    return "<color=#" + Sorvel::ColorUtils::ToRGBHtmlStringLower(color) + ">" + text + "</color>";
}
std::string WithColorTag(const std::string& text, CommonSpriteColorType type) {
    return WithColorTag(text, CommonSpriteColorTypeExtensionMethods::GetColor(type));
}
std::string GetColorTag(CommonSpriteColorType type, const std::string& text) { return WithColorTag(text, type); }
std::string GetStrongColorTag(CommonSpriteColorType type, const std::string& text) {
    return WithColorTag(text, CommonSpriteColorTypeExtensionMethods::GetStrongColor(type));
}
std::string GetStrongColor2Tag(CommonSpriteColorType type, const std::string& text) {
    return WithColorTag(text, CommonSpriteColorTypeExtensionMethods::GetStrongColor2(type));
}
std::string MarkAsRed(const std::string& text) { return WithColorTag(text, CommonSpriteColorType::RED); }
std::string MarkAsAqua(const std::string& text) { return WithColorTag(text, CommonSpriteColorType::AQUA); }
std::string MarkAsRedOrAqua(const std::string& text, bool isRed) {
    return WithColorTag(text, isRed ? CommonSpriteColorType::RED : CommonSpriteColorType::AQUA);
}

std::string MarkAsRedAt(const std::string& text, int index, int count) {
    // Split by character, not by byte, so a multi-byte kana is never cut in half. The views are
    // used only while text is alive.
    const std::vector<std::string_view> chars = Sorvel::Utf8Characters::Split(text);
    // The signs are tested before the casts, because a negative int would turn into a huge size_t.
    // Adding as size_t also keeps a large index plus count from overflowing int. An index equal to
    // the length passes when count is 0.
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > chars.size())
        throw Platform::ArgumentOutOfRangeException("MarkAsRedAt: index " + std::to_string(index) + " and count " + std::to_string(count) +
                                                    " are outside a text of " + std::to_string(chars.size()) + " characters");
    std::string before, middle, after;
    for (size_t i = 0; i < chars.size(); ++i) {
        // With "abcd", index 1 and count 2, "a" goes to before, "bc" to middle and "d" to after.
        std::string& part = i < static_cast<size_t>(index) ? before : i < static_cast<size_t>(index + count) ? middle : after;
        part += chars[i];
    }
    // A count of 0 still puts an empty pair of tags at index.
    return before + MarkAsRed(middle) + after;
}
// Only -1 means no mark; -2 goes on to the range check and throws.
std::string MarkAsRedAt(const std::string& text, int index) { return index == -1 ? text : MarkAsRedAt(text, index, 1); }

std::vector<std::string> MarkAsRedAt(const std::vector<std::string>& texts, const std::vector<int>* indexes) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    // A null list or a missing entry becomes -1. Indexes beyond the last text are ignored.
    for (size_t i = 0; i < texts.size(); ++i) out.push_back(MarkAsRedAt(texts[i], indexes && i < indexes->size() ? (*indexes)[i] : -1));
    return out;
}

}  // namespace MyProject::ColorTagExtensionMethods
