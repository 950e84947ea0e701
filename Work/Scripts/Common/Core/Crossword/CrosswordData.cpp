/*
 * Turns the crossword text into a flat, row-major list of equally long rows and picks the answer
 * out of it. The constructor does all the parsing, and the other methods only read its result. A
 * cell's index is row * width + column, and the empty index, the texts and the positions all share
 * that numbering.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"

#include <algorithm>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"

namespace MyProject {

namespace {

// Splits at "\n" (a "\r" before it goes with it); a lone "\r" stays in its line, and empty lines stay.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        size_t last = end;
        // The test against start keeps an empty line from looking at the character before it,
        // which for a text beginning with a line break would be outside the string.
        if (last > start && text[last - 1] == '\r') --last;
        lines.push_back(text.substr(start, last - start));
        // A text that ends in a line break therefore yields one more, empty line, and the grid one
        // more row.
        start = end + 1;
    }
}

}  // namespace

CrosswordData::CrosswordData(int emptyIndex, const std::string& text, bool isKatakana) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(text))
        rows.push_back(Sorvel::StringExtensionMethods::SplitByOneCharacter(isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(line) : line));
    m_height = static_cast<int>(rows.size());
    // The widest row has to be known before any row is padded. Rows of 3 and 1 cells give width 3
    // and 6 cells: index 3 is the second row's character, 4 and 5 are holes.
    for (const auto& row : rows) m_width = std::max(m_width, static_cast<int>(row.size()));
    for (auto& row : rows) {
        row.resize(static_cast<size_t>(m_width), HOLE);
        m_texts.insert(m_texts.end(), row.begin(), row.end());
    }
    if (emptyIndex >= 0 && emptyIndex < Count()) m_correctCharacter = m_texts[static_cast<size_t>(emptyIndex)];
}

std::vector<glm::vec2> CrosswordData::Positions(float spacing) const {
    // The column count passed on is at least 1, even for a grid without cells.
    return LayoutPositionCalculator::GetPositions(Count(), std::max(m_width, 1), spacing);
}

bool CrosswordData::IsHole(const std::string& cell) { return Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(cell); }

}  // namespace MyProject
