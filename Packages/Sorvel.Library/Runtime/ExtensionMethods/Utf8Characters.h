#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Walking UTF-8 text one character (code point) at a time. A malformed byte counts as one
// character of its own, so no input is lost or rejected.
namespace Sorvel::Utf8Characters {

struct Character {
    std::string_view bytes;
    char32_t codePoint = 0;  // U+FFFD for a malformed byte
    bool valid = true;
};

// The character that starts at byte position (position < text.size()).
Character At(std::string_view text, size_t position);
size_t Count(std::string_view text);
std::vector<std::string_view> Split(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}  // namespace Sorvel::Utf8Characters
