#pragma once
#include <vector>

namespace MyProject::NumberTriangle::NumberTrianglePuzzle1 {

// What the frame of the puzzle takes: the cell codes of the turned stage and the one orientation all loose
// pieces share. A triangle cell takes a piece of its own orientation; an empty full square takes any piece
// and then only the opposite one (codes adding up to 5).
class PuzzleCells {
public:
    explicit PuzzleCells(std::vector<int> cells) : m_cells(std::move(cells)) {}

    int Orientation() const { return m_orientation; }
    const std::vector<int>& Cells() const { return m_cells; }

    // Whether a loose piece may stay on a target of the cell; a full square that takes it keeps the
    // opposite orientation for its second target. ArgumentOutOfRangeException outside the cells.
    bool Drop(int cellIndex);
    // The loose pieces a quarter turn clockwise: 1 -> 2 -> 4 -> 3 -> 1.
    void Rotate();

private:
    std::vector<int> m_cells;
    int m_orientation = 1;
};

}  // namespace MyProject::NumberTriangle::NumberTrianglePuzzle1
