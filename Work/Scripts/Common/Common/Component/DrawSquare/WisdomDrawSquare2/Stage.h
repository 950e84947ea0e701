#pragma once
#include <string>
#include <vector>

namespace MyProject::WisdomDrawSquare2 {

// A grid read from a stage text: one line per row, one digit per cell (0 for any other character).
class Stage final {
public:
    // Empty lines are dropped; every line must be at least as long as the first
    // (IndexOutOfRangeException otherwise); characters past the first line's length are ignored.
    Stage(const std::string& stage, bool isRotate);

    bool IsRotate() const { return m_isRotate; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_width * m_height; }
    // Row-major from the first line.
    const std::vector<int>& List() const { return m_list; }

private:
    bool m_isRotate;
    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_list;
};

}  // namespace MyProject::WisdomDrawSquare2
