/*
 * Decides whether a child's name uses only permitted characters and whether a password is long
 * enough. The name check decodes UTF-8 one character at a time and looks each up in a sorted table
 * that Allowed builds on first use and then shares between calls. The password check needs no
 * table and only counts lead bytes.
 */
#include "Base/Scripts/System/Validation/ValidationUtils.h"
#include <algorithm>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

const std::vector<char32_t>& Allowed() {
    static const std::vector<char32_t> allowed = [] {
        std::vector<char32_t> a{U' ', U'\u3000'};
        for (char32_t c = U'ぁ'; c <= U'ゔ'; ++c) {
            if (c != U'ゎ' && c != U'ゐ' && c != U'ゑ') a.push_back(c);
        }
        for (char32_t c = U'゛'; c <= U'ゞ'; ++c) a.push_back(c);
        for (char32_t c = U'ァ'; c <= U'ヴ'; ++c) {
            if (c != U'ヮ' && c != U'ヰ' && c != U'ヱ') a.push_back(c);
        }
        for (char32_t c = U'・'; c <= U'ヾ'; ++c) a.push_back(c);
        a.push_back(U'一');
        // The name check uses binary search, which needs ascending order; sorting here lets ranges
        // be added in any order.
        std::sort(a.begin(), a.end());
        return a;
    }();
    return allowed;
}

}  // namespace

bool ValidationUtils::IsValidatePlayerName(Sorvel::NullableText playerName) {
    if (playerName.IsNull()) throw Platform::ArgumentNullException("playerName");
    const auto& allowed = Allowed();
    const std::string_view text = playerName.View();
    for (size_t i = 0; i < text.size();) {
        const auto c = Sorvel::Utf8Characters::At(text, i);
        i += c.bytes.size();
        // Broken UTF-8 is refused like a forbidden character.
        if (!c.valid || !std::binary_search(allowed.begin(), allowed.end(), c.codePoint)) return false;
    }
    return true;
}

int ValidationUtils::AllowedCharacterCount() { return static_cast<int>(Allowed().size()); }

bool ValidationUtils::IsValidatePassword(Sorvel::NullableText password) {
    if (password.IsNull()) return false;
    // Counted in UTF-16 units, as the account service counts a password: a character beyond the
    // basic plane (an emoji) counts twice.
    int units = 0;
    for (unsigned char c : password.View()) {
        // Continuation bytes are skipped; a four-byte lead counts here and again below, so three
        // emoji give 6 and pass, while five letters give 5 and fail.
        if ((c & 0xC0) != 0x80) ++units;
        if ((c & 0xF8) == 0xF0) ++units;
    }
    return units > 5;
}

}  // namespace MyProject
