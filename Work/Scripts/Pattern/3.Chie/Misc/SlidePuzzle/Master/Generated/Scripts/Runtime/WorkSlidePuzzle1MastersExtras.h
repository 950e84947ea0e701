#pragma once
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Master/Generated/Scripts/Runtime/WorkSlidePuzzle1Masters.h"

namespace MyProject {

inline std::vector<int> WorkSlidePuzzle1PatternMaster::Split(const std::string& text) {
    // Lines end at "\n" (a "\r" before it goes with the break); empty lines do not count.
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    std::vector<int> cells(6, 0);
    const int count = static_cast<int>(lines.size());
    for (int row = 0; row < 3; ++row) {
        const int at = count - 3 + row;
        if (at < 0) continue;
        const std::string_view line = lines[static_cast<size_t>(at)];
        for (int column = 0; column < 2 && column < static_cast<int>(line.size()); ++column)
            cells[static_cast<size_t>(row * 2 + column)] = Sorvel::StringParseExtensionMethods::ToIntOrDefault(std::string(1, line[static_cast<size_t>(column)]));
    }
    return cells;
}

inline void WorkSlidePuzzle1PatternMaster::Import() {
    a1 = Split(c);
    b1 = Split(d);
    // Blocks on the same cells make the same goal shape whatever their labels.
    c1 = d;
    for (char& ch : c1)
        if (ch >= '2' && ch <= '9') ch = '1';
}

}  // namespace MyProject
