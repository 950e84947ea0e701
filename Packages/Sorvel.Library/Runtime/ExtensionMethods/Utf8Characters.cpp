#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"

#include <iterator>
#include <utf8cpp/utf8.h>

namespace Sorvel::Utf8Characters {

Character At(std::string_view text, size_t position) {
    auto it = text.begin() + static_cast<std::ptrdiff_t>(position);
    const auto start = it;
    try {
        const char32_t codePoint = static_cast<char32_t>(utf8::next(it, text.end()));
        return Character{text.substr(position, static_cast<size_t>(it - start)), codePoint, true};
    } catch (const utf8::exception&) {
        return Character{text.substr(position, 1), U'\uFFFD', false};
    }
}

size_t Count(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += At(text, i).bytes.size()) ++count;
    return count;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t i = 0; i < text.size();) {
        const Character c = At(text, i);
        characters.push_back(c.bytes);
        i += c.bytes.size();
    }
    return characters;
}

void Append(std::string& out, char32_t codePoint) {
    if (!utf8::internal::is_code_point_valid(static_cast<uint32_t>(codePoint))) codePoint = U'\uFFFD';
    utf8::append(static_cast<uint32_t>(codePoint), std::back_inserter(out));
}

}  // namespace Sorvel::Utf8Characters
