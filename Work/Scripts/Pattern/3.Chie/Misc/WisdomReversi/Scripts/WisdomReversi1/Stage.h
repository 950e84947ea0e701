#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"

namespace MyProject::WisdomReversi1 {

// A board of the sandwiched-stars work, read from its stage text: a first line with the turn flag
// (1: the board may be shown turned), then one line per row, top row first, one digit per cell.
class Stage final {
public:
    static constexpr int EMPTY = 0;
    static constexpr int STONE = 1;
    // A star between two stones: touching it is right.
    static constexpr int RIGHT_STAR = 2;
    // A star no two stones hold: touching it is a miss.
    static constexpr int WRONG_STAR = 3;

    // Empty lines are dropped; a flag that is no number reads 0 and a cell that is no digit reads
    // empty, as do digits above 3.
    explicit Stage(std::string_view text);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return m_width * m_height; }
    bool IsRotate() const { return m_isRotate; }
    // Row-major: index x + y * Width, row 0 at the top.
    const std::vector<int>& List() const { return m_list; }
    int RightStarCount() const;

    // What keeps the board from being played, empty when nothing: rows of different lengths, fewer
    // than three rows, a turn flag on a board that is not square, no star to find.
    std::string Fault() const;
    // turns quarter turns clockwise; only a square board turns (its sizes stay).
    void Rotate(int turns);

    // The row-major grid, width cells wide and height tall, a quarter turn clockwise: the cell at
    // column x, row y goes to index x * height + (height - 1 - y), so a square board turns again
    // with the same sizes.
    template <Sorvel::SequenceDetail::ReadOnlyList L>
    static std::vector<Sorvel::SequenceDetail::Value<L>> RotateClockwise(const L& self, int width, int height) {
        return Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(self, width, height).cells;
    }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_isRotate = false;
    bool m_isRagged = false;
    std::vector<int> m_list;
};

}  // namespace MyProject::WisdomReversi1
