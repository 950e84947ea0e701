#pragma once
#include <string_view>

// White space as the text helpers count it: the Unicode white-space characters, the ideographic
// space U+3000 of Japanese text included. Text is UTF-8.
namespace Sorvel::TextWhiteSpace {

bool IsWhiteSpace(char32_t codePoint);
// True when the text is empty or holds only white space; a malformed byte counts as a character.
bool IsEmptyOrWhiteSpace(std::string_view text);

}  // namespace Sorvel::TextWhiteSpace
