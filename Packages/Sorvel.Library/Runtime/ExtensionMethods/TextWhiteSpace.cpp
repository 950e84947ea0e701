/*
 * Decodes UTF-8 text one code point at a time and stops at the first that is not white space.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"

#include <utf8cpp/utf8.h>

namespace Sorvel::TextWhiteSpace {

bool IsWhiteSpace(char32_t c) {
    // Up to U+0020 only the space and 09..0D (tab to carriage return) count, so U+0000 is not
    // white space.
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    switch (c) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsEmptyOrWhiteSpace(std::string_view text) {
    auto it = text.begin();
    const auto end = text.end();
    try {
        while (it != end) {
            if (!IsWhiteSpace(static_cast<char32_t>(utf8::next(it, end)))) return false;
        }
    } catch (const utf8::exception&) {
        return false;
    }
    return true;
}

}  // namespace Sorvel::TextWhiteSpace
