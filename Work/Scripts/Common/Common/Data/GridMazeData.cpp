/*
 * Builds a random maze by walking depth first from the start cell to the goal, writing the next
 * number into each cell it enters, and then answers questions about the finished numbers. Before a
 * step is taken, a flood fill checks that the goal can still be reached from the new cell, which
 * keeps the walk out of dead ends. The number grid and the visited flags change together while the
 * path grows, and the largest number is read off only once the path is complete.
 */
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"

#include <algorithm>
#include <set>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberMaze1 {

namespace {
// Column and row offsets; rows count downwards, so these are down, right, up and left. The walk
// and the reachability check share them and so agree on which cells touch.
constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
}  // namespace

GridMazeData::GridMazeData(int startNumber, int addNumber, int column, int row, int firstIndex, int lastIndex)
    : m_column(column), m_row(row), m_cellCount(column * row), m_firstIndex(firstIndex), m_lastIndex(lastIndex) {
    // Comes before the index checks and the divisions by column below, which need at least one
    // column.
    if (column < 1 || row < 1) {
        throw Platform::ArgumentOutOfRangeException("GridMazeData: a " + std::to_string(column) + " x " + std::to_string(row) + " grid has no cells");
    }
    for (int index : {firstIndex, lastIndex}) {
        if (index < 0 || index >= m_cellCount) {
            throw Platform::ArgumentOutOfRangeException("GridMazeData: cell " + std::to_string(index) + " lies outside the " + std::to_string(column) +
                                                        " x " + std::to_string(row) + " grid");
        }
    }
    m_firstRow = firstIndex / column;
    m_lastRow = lastIndex / column;
    m_grid.assign(static_cast<size_t>(m_cellCount), 0);
    m_visited.assign(static_cast<size_t>(m_cellCount), false);
    // The start is taken before the walk begins, so the path can't cross it again, and the walk
    // goes on with the second number. If start and goal are the same cell, the path is that one
    // cell.
    m_visited[static_cast<size_t>(firstIndex)] = true;
    m_grid[static_cast<size_t>(firstIndex)] = startNumber;
    const Point start = GetPoint(firstIndex);
    // Every step keeps the goal reachable, so the search never backs out of more than one cell and
    // enters each cell at most once; the budget only guards that promise.
    int budget = 4 * m_cellCount + 4;
    if (!GeneratePath(start.x, start.y, startNumber + addNumber, addNumber, budget)) {
        throw Platform::InvalidOperationException("GridMazeData: no path from cell " + std::to_string(firstIndex) + " to cell " + std::to_string(lastIndex) +
                                                  " within the search bound");
    }
    m_maxNumber = *std::max_element(m_grid.begin(), m_grid.end());
}

GridMazeData GridMazeData::Create(int column, int row) {
    auto& random = Sorvel::EnumerableExtensionMethods::Random();
    // With 5 columns, 4 rows, a = 2 and b = 0, the start is cell 10 (column 0, row 2) and the goal
    // is cell 5 + 0 - 1 = 4 (column 4, row 0).
    const int a = random.Next(row);
    const int b = random.Next(row);
    return GridMazeData(1, 1, column, row, column * a, column + column * b - 1);
}

bool GridMazeData::GeneratePath(int x, int y, int number, int addNumber, int& budget) {
    // The caller has already numbered this cell, so nothing is left to write at the goal; number
    // is the value meant for the next cell.
    if (x == m_lastIndex % m_column && y == m_lastIndex / m_column) return true;
    if (--budget < 0) return false;
    int order[4] = {0, 1, 2, 3};
    // Swaps each place with a random one from itself onwards, so the four directions are tried in
    // random order and none twice.
    for (int i = 0; i < 4; ++i) std::swap(order[i], order[Sorvel::RandomUtils::Range(i, 4)]);
    for (int direction : order) {
        const int nx = x + kSteps[direction][0];
        const int ny = y + kSteps[direction][1];
        // IsValid has to come first: CanReachGoal marks its starting cell by index without
        // checking the bounds.
        if (!IsValid(nx, ny) || !CanReachGoal(nx, ny)) continue;
        const size_t cell = static_cast<size_t>(GetIndex({nx, ny}));
        m_grid[cell] = number;
        m_visited[cell] = true;
        if (GeneratePath(nx, ny, number + addNumber, addNumber, budget)) return true;
        // Both entries are undone together, so the next direction finds the cell free and
        // unnumbered.
        m_grid[cell] = 0;
        m_visited[cell] = false;
        // The budget is shared by the whole recursion, so once it is spent every level gives up
        // and the constructor throws.
        if (budget < 0) return false;
    }
    return false;
}

// Whether the goal can still be reached from (x, y) through free cells: a step that walls the goal
// off would only be undone later, at a cost that grows quickly with the grid.
bool GridMazeData::CanReachGoal(int x, int y) const {
    // Working on a copy of the visited flags makes the path's cells act as walls and leaves the
    // real flags alone. Cells are marked when pushed, so none enters the list twice.
    std::vector<bool> seen(m_visited);
    std::vector<Point> open{{x, y}};
    seen[static_cast<size_t>(GetIndex({x, y}))] = true;
    while (!open.empty()) {
        const Point p = open.back();
        open.pop_back();
        if (GetIndex(p) == m_lastIndex) return true;
        for (const auto& step : kSteps) {
            const Point q{p.x + step[0], p.y + step[1]};
            if (q.x < 0 || q.y < 0 || q.x >= m_column || q.y >= m_row) continue;
            const size_t cell = static_cast<size_t>(GetIndex(q));
            if (seen[cell]) continue;
            seen[cell] = true;
            open.push_back(q);
        }
    }
    return false;
}

GridMazeData GridMazeData::Renumbered(int startNumber, int addNumber) const {
    GridMazeData copy(*this);
    // With start 10 and step 5, a cell holding 3 becomes 10 + 2 * 5 = 20. Cells holding 0 are
    // skipped and so still mark what lies off the path.
    for (int& value : copy.m_grid)
        if (value != 0) value = startNumber + (value - 1) * addNumber;
    copy.m_maxNumber = *std::max_element(copy.m_grid.begin(), copy.m_grid.end());
    return copy;
}

std::vector<int> GridMazeData::AllNumbersWithout0() const {
    std::set<int> numbers(m_grid.begin(), m_grid.end());
    numbers.erase(0);
    return {numbers.begin(), numbers.end()};
}

bool GridMazeData::IsValid(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_column && y < m_row && !m_visited[static_cast<size_t>(GetIndex({x, y}))];
}

std::array<int, 4> GridMazeData::GetAdjoinNumbers(int index) const {
    const Point p = GetPoint(index);
    // The bounds are tested on x and y before the index is formed: in a grid 5 wide, x = -1 in row
    // 1 would otherwise give index 4, the last cell of row 0.
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= m_column || y >= m_row ? -1 : m_grid[static_cast<size_t>(GetIndex({x, y}))]; };
    return {at(p.x - 1, p.y), at(p.x, p.y + 1), at(p.x + 1, p.y), at(p.x, p.y - 1)};
}

std::vector<int> GridMazeData::GetNumbersWithoutAdjoinNumber(int index) const {
    const std::array<int, 4> adjoin = GetAdjoinNumbers(index);
    std::vector<int> out;
    for (int n : AllNumbersWithout0()) {
        // A neighbour holding 7 rules out 6, 7 and 8; in the same way the 0 of a neighbour off the
        // path rules out 1.
        const bool near = std::any_of(adjoin.begin(), adjoin.end(), [n](int a) { return a == n || a == n + 1 || a == n - 1; });
        if (!near) out.push_back(n);
    }
    return out;
}

int GridMazeData::GetNumberWithoutAdjoinNumber(int index) const {
    const std::vector<int> numbers = GetNumbersWithoutAdjoinNumber(index);
    // Returns before drawing, so the random index is taken from a filled list. The candidates
    // never contain 0, so it can't be mistaken for a pick.
    if (numbers.empty()) return 0;
    return numbers[static_cast<size_t>(Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(numbers.size())))];
}

}  // namespace MyProject::NumberMaze1
