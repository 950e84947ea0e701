#pragma once
#include <string_view>
#include <tuple>
#include <vector>

namespace MyProject {

// A block of digit lines as a grid: width of the first line, number of lines, numbers row by row.
class StringSplitResult final {
public:
    StringSplitResult(int width, int height, std::vector<int> array) : m_width(width), m_height(height), m_array(std::move(array)) {}
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<int>& Array() const { return m_array; }
    int Count() const { return m_width * m_height; }
    std::tuple<int, int, std::vector<int>> Deconstruct() const { return {m_width, m_height, m_array}; }

private:
    int m_width;
    int m_height;
    std::vector<int> m_array;
};

class StringSplitter final {
public:
    StringSplitter() = delete;
    // Lines split at "\n" or "\r\n", empty ones dropped; a digit reads as its value, anything else 0.
    // Every line must be at least as long as the first (IndexOutOfRangeException otherwise); characters
    // past the first line's length are ignored.
    static StringSplitResult Split(std::string_view text);
};

}  // namespace MyProject
