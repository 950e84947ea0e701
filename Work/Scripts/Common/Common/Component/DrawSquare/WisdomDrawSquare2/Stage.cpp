/*
 * Parses a stage text into a row-major list of digits, with the first non-empty line setting the
 * width.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/Stage.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WisdomDrawSquare2 {

Stage::Stage(const std::string& stage, bool isRotate) : m_isRotate(isRotate) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound is inclusive, so a text ending in a newline gives one last empty line, which is
    // dropped; "12\n34" steps start through 0, 3 and 6 and then ends.
    while (start <= stage.size()) {
        size_t end = stage.find('\n', start);
        if (end == std::string::npos) end = stage.size();
        std::string line = stage.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    m_height = static_cast<int>(lines.size());
    if (lines.empty()) return;
    m_width = static_cast<int>(lines.front().size());
    m_list.reserve(static_cast<size_t>(m_width * m_height));
    for (const std::string& line : lines) {
        // Checked before the row is read, so line[x] stays in range for x below m_width.
        if (static_cast<int>(line.size()) < m_width) throw Platform::IndexOutOfRangeException();
        for (int x = 0; x < m_width; ++x) {
            const char c = line[static_cast<size_t>(x)];
            m_list.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
        }
    }
}

}  // namespace MyProject::WisdomDrawSquare2
