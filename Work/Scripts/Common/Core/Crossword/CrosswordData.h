#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

// A crossword grid parsed from its text: one line per row ("\n" or "\r\n"), one cell per character,
// short lines padded with the full-width space. A cell of white space is a hole (no panel). The answer
// is the cell at the empty index, read after the hiragana were turned into katakana when asked; an
// index outside the grid leaves it empty.
class CrosswordData final {
public:
    static constexpr const char* HOLE = "\u3000";

    CrosswordData(int emptyIndex, const std::string& text, bool isKatakana);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_width * m_height; }
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::string& CorrectCharacter() const { return m_correctCharacter; }

    // Cell centres, row 0 at the top, the grid centred on the origin.
    std::vector<glm::vec2> Positions(float spacing) const;

    // Empty or white space, the full-width space included.
    static bool IsHole(const std::string& cell);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::string> m_texts;
    std::string m_correctCharacter;
};

}  // namespace MyProject
