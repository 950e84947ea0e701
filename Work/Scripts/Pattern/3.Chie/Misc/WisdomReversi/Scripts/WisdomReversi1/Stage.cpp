/*
 * Parses a stage text into a flat row-major list of cells, tells why a board can't be played, and
 * turns it. The constructor rejects no text: it reads what it can and leaves the verdict to Fault,
 * which a caller has to ask before playing.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/Stage.h"

#include <algorithm>
#include <charconv>

namespace MyProject::WisdomReversi1 {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t from = 0;
    while (from <= text.size()) {
        // A missing newline at the end counts as one at text.size(), so the last line is still
        // taken; from then passes the end and the loop stops.
        const size_t to = std::min(text.find('\n', from), text.size());
        std::string_view line = text.substr(from, to - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        from = to + 1;
    }
    return lines;
}

int Flag(std::string_view line) {
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The whole line must be the number, so 1 followed by a space reads 0.
    return error == std::errc() && end == line.data() + line.size() ? value : 0;
}

int Cell(char c) {
    const int value = c >= '0' && c <= '9' ? c - '0' : Stage::EMPTY;
    return value <= Stage::WRONG_STAR ? value : Stage::EMPTY;
}

}  // namespace

Stage::Stage(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty()) return;
    m_isRotate = Flag(lines.front()) == 1;
    m_height = static_cast<int>(lines.size()) - 1;
    m_width = m_height > 0 ? static_cast<int>(lines[1].size()) : 0;
    for (size_t y = 1; y < lines.size(); ++y) {
        if (static_cast<int>(lines[y].size()) != m_width) m_isRagged = true;
        // Short rows are filled with EMPTY and long ones cut, so the list holds width x height
        // cells even on a ragged board: after a first row of four, 02 becomes 0, 2, 0, 0.
        for (int x = 0; x < m_width; ++x) m_list.push_back(x < static_cast<int>(lines[y].size()) ? Cell(lines[y][static_cast<size_t>(x)]) : EMPTY);
    }
}

int Stage::RightStarCount() const { return static_cast<int>(std::count(m_list.begin(), m_list.end(), RIGHT_STAR)); }

std::string Stage::Fault() const {
    if (m_isRagged) return "its rows differ in length";
    if (m_height < 3) return "fewer than three rows";
    if (m_isRotate && m_width != m_height) return "a turned board must be square, this one is " + std::to_string(m_width) + "x" + std::to_string(m_height);
    if (RightStarCount() == 0) return "no star between two stones";
    return {};
}

void Stage::Rotate(int turns) {
    if (m_width != m_height) return;
    for (int i = 0; i < turns; ++i) m_list = RotateClockwise(m_list, m_width, m_height);
}

}  // namespace MyProject::WisdomReversi1
