/*
 * Splits UTF-8 text into code points, so that a name's length counts characters and not bytes.
 */
#pragma once
#include <string>
#include <vector>

namespace MyProject::KanaText {

// The UTF-8 text cut into one text per code point.
inline std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the size: あ starts with 0xE3 and takes 3 bytes. A stray continuation
        // byte counts as one.
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A character cut off at the end keeps the bytes that are left.
        if (i + length > text.size()) length = text.size() - i;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

inline int Length(const std::string& text) { return static_cast<int>(Characters(text).size()); }

}  // namespace MyProject::KanaText
