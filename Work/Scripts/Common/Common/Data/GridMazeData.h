#pragma once
#include <array>
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/IHasColumnRow.h"

namespace MyProject::NumberMaze1 {

// A generated grid maze: one random self-avoiding path of side-by-side cells from the start cell to
// the goal cell, numbered startNumber, startNumber + addNumber, ...; 0 marks cells off the path.
// Cells in row order from the top left (index = row x Column + column).
class GridMazeData final {
public:
    struct Point {
        int x = 0;  // column
        int y = 0;  // row
    };

    // ArgumentOutOfRangeException for an empty grid or a start or goal cell outside it.
    GridMazeData(int startNumber, int addNumber, int column, int row, int firstIndex, int lastIndex);

    // Start in column 0 of a random row, goal in the last column of a random row; numbers 1, 2, 3, ...
    static GridMazeData Create(int column, int row);
    static GridMazeData Create(const IHasColumnRow& columnRow) { return Create(columnRow.Column(), columnRow.Row()); }

    const std::vector<int>& Grid() const { return m_grid; }
    int Column() const { return m_column; }
    int Row() const { return m_row; }
    int CellCount() const { return m_cellCount; }
    int FirstRow() const { return m_firstRow; }
    int LastRow() const { return m_lastRow; }
    int FirstIndex() const { return m_firstIndex; }
    int LastIndex() const { return m_lastIndex; }
    int MaxNumber() const { return m_maxNumber; }

    // The same path numbered startNumber, startNumber + addNumber, ... in walking order; this grid must
    // be numbered 1, 2, 3, ... (as Create and a start and step of 1 make it).
    GridMazeData Renumbered(int startNumber, int addNumber) const;
    // The path's numbers, ascending.
    std::vector<int> AllNumbersWithout0() const;
    Point GetPoint(int index) const { return {index % m_column, index / m_column}; }
    int GetIndex(Point point) const { return point.x + point.y * m_column; }
    // Inside the grid and not taken by the path.
    bool IsValid(int x, int y) const;
    // The neighbours' values in the order column - 1, row + 1, column + 1, row - 1; -1 outside the grid.
    std::array<int, 4> GetAdjoinNumbers(int index) const;
    // The path numbers n for which none of n - 1, n, n + 1 is a neighbour's value.
    std::vector<int> GetNumbersWithoutAdjoinNumber(int index) const;
    // A random one of those; 0 when there is none.
    int GetNumberWithoutAdjoinNumber(int index) const;

private:
    bool GeneratePath(int x, int y, int number, int addNumber, int& budget);
    bool CanReachGoal(int x, int y) const;

    std::vector<bool> m_visited;
    std::vector<int> m_grid;
    int m_column = 0;
    int m_row = 0;
    int m_cellCount = 0;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_firstIndex = 0;
    int m_lastIndex = 0;
    int m_maxNumber = 0;
};

}  // namespace MyProject::NumberMaze1
