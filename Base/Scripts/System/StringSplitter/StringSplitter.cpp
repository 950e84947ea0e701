/*
 * Turns a block of text into a flat grid of ints. A first pass cuts the text into lines and each
 * line into characters; a second pass fills the array row by row, with the first kept line setting
 * the width.
 */
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

StringSplitResult StringSplitter::Split(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    size_t start = 0;
    auto take = [&](size_t end) {
        // An empty range adds nothing, which also covers a text that ends in a newline.
        if (end > start) lines.push_back(Sorvel::Utf8Characters::Split(text.substr(start, end - start)));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            take(i);
            start = i + 1;
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            take(i);
            start = i + 2;
            ++i;
        }
    }
    // The last line may have no newline after it, so it is taken here.
    take(text.size());
    if (lines.empty()) throw Platform::ArgumentException("The text holds no line.");
    const int width = static_cast<int>(lines.front().size());
    const int height = static_cast<int>(lines.size());
    std::vector<int> array(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto& line = lines[static_cast<size_t>(y)];
        if (static_cast<int>(line.size()) < width) throw Platform::IndexOutOfRangeException();
        // With width 3, character x = 1 of line y = 2 lands at 2 * 3 + 1 = 7.
        for (int x = 0; x < width; ++x)
            array[static_cast<size_t>(y * width + x)] = Sorvel::StringParseExtensionMethods::ToIntOrDefault(std::string(line[static_cast<size_t>(x)]));
    }
    return StringSplitResult(width, height, std::move(array));
}

}  // namespace MyProject
