/*
 * Grows random connected shapes on a grid and measures them. Generate draws a shape by spreading
 * from a random seed square, flattens it and keeps it only if IsEmptyAreaConnected finds the empty
 * squares in one piece; after MAX_ATTEMPTS failures it builds a plain shape instead. The functions
 * share no state, and randomness comes in through the Random argument, so a repeatable source
 * gives repeatable shapes.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"
#include <algorithm>
#include <climits>
#include <deque>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"

namespace MyProject::NumberArea {

namespace {

using Grid = std::vector<std::vector<int>>;

// Position comes as row then column, but the limits as column count then row count. With 4 columns
// and 2 rows, (1, 3) is inside and (3, 1) is not.
bool Inside(int r, int c, int column, int row) { return r >= 0 && r < row && c >= 0 && c < column; }

// Connectedness holds by construction, since each new square touches one already filled. The seed
// is filled before fillCount is looked at, so a count below 1 still yields one square.
Grid GenerateSingleGrid(int column, int row, int fillCount, const GridGenerator::Random& random) {
    Grid grid(static_cast<size_t>(row), std::vector<int>(static_cast<size_t>(column), GridGenerator::EMPTY_INDEX));
    const int seedRow = random(row);
    const int seedColumn = random(column);
    grid[seedRow][seedColumn] = GridGenerator::FILL_INDEX;
    std::vector<std::pair<int, int>> frontier{{seedRow, seedColumn}};
    int filled = 1;
    while (filled < fillCount) {
        // A square leaves the frontier only when it has no empty neighbour, so an empty frontier
        // means the grid is full. This ends the loop when fillCount exceeds the number of squares.
        if (frontier.empty()) break;
        const int k = random(static_cast<int>(frontier.size()));
        // The pair is copied, not referenced: emplace_back below may reallocate frontier while r
        // and c are still in use.
        const auto [r, c] = frontier[static_cast<size_t>(k)];
        bool grew = false;
        for (const auto& [dr, dc] : GridGenerator::DIRECTIONS) {
            const int nr = r + dr, nc = c + dc;
            if (!Inside(nr, nc, column, row) || grid[nr][nc] != GridGenerator::EMPTY_INDEX) continue;
            grid[nr][nc] = GridGenerator::FILL_INDEX;
            frontier.emplace_back(nr, nc);
            grew = true;
            // One pick fills its empty neighbours until the count is met, so the return sits
            // inside the loop to avoid overshooting. On a 3 by 3 grid with seed (1, 1) and
            // fillCount 4, right, below and left are filled and the square above stays empty.
            if (++filled >= fillCount) return grid;
        }
        // A square that grew stays until a pick finds it with no empty neighbour.
        if (!grew) frontier.erase(frontier.begin() + k);
    }
    return grid;
}

std::vector<int> GridToString(const Grid& grid, int column, int row) {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(column * row));
    for (const std::vector<int>& line : grid) out.insert(out.end(), line.begin(), line.end());
    return out;
}

}  // namespace

std::vector<int> GridGenerator::Generate(const ColumnRowData& columnRow, int fillCount) {
    return Generate(columnRow, fillCount, [](int count) { return Sorvel::EngineRandom::Range(0, count); });
}

// Growth can cut the empty squares apart, hence the retries. On a 3 by 3 grid, filling (1, 1), (1,
// 2), (2, 1) and (1, 0) leaves the top row and two lone bottom corners, so that attempt is
// dropped.
std::vector<int> GridGenerator::Generate(const ColumnRowData& columnRow, int fillCount, const Random& random) {
    const int column = columnRow.Column(), row = columnRow.Row();
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::vector<int> cells = GridToString(GenerateSingleGrid(column, row, fillCount, random), column, row);
        if (IsEmptyAreaConnected(cells, column, row)) return cells;
    }
    // Whole rows from the top and the start of the next: one piece, and so is the empty rest.
    std::vector<int> cells(static_cast<size_t>(column * row), EMPTY_INDEX);
    // The clamp matches the grown shapes: at least one square, at most the whole grid. With 4
    // columns, 3 rows and fillCount 5, the top row and the first square of the second are filled.
    std::fill_n(cells.begin(), std::clamp(fillCount, 1, column * row), FILL_INDEX);
    return cells;
}

// Floods from the first empty square and compares the squares reached with the number of empty
// ones. For 0,0,0,1,1,1,0,0,0 with 3 columns the flood reaches 3 of 6, so the result is false.
bool GridGenerator::IsEmptyAreaConnected(const std::vector<int>& cells, int column, int row) {
    const auto first = std::find(cells.begin(), cells.end(), EMPTY_INDEX);
    if (first == cells.end()) return true;
    std::vector<bool> marked(cells.size(), false);
    std::deque<int> queue{static_cast<int>(first - cells.begin())};
    // Squares are marked when queued, not when taken out, so none is queued twice and flooded
    // counts each one once.
    marked[static_cast<size_t>(queue.front())] = true;
    int flooded = 0;
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        ++flooded;
        for (const auto& [dr, dc] : DIRECTIONS) {
            const int nr = index / column + dr, nc = index % column + dc;
            // This test must come before the flat index is built: with 3 columns, the right
            // neighbour of index 2 would otherwise become index 3, the start of the next row.
            if (!Inside(nr, nc, column, row)) continue;
            const size_t next = static_cast<size_t>(nr * column + nc);
            if (marked[next] || cells[next] != EMPTY_INDEX) continue;
            marked[next] = true;
            queue.push_back(static_cast<int>(next));
        }
    }
    return flooded == static_cast<int>(std::count(cells.begin(), cells.end(), EMPTY_INDEX));
}

ColumnRowData GridGenerator::GetColumnRow(const std::vector<int>& cells, const ColumnRowData& columnRow) {
    return GetColumnRow(cells, columnRow.Column(), columnRow.Row());
}

// The row of a square follows from its index and column alone, so row is not needed. With 4
// columns and filled entries 1 and 6, the squares are (0, 1) and (1, 2) and the result is 2 by 2.
ColumnRowData GridGenerator::GetColumnRow(const std::vector<int>& cells, int column, [[maybe_unused]] int row) {
    int minColumn = INT_MAX, maxColumn = INT_MIN, minRow = INT_MAX, maxRow = INT_MIN;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == EMPTY_INDEX) continue;
        const int r = static_cast<int>(i) / column, c = static_cast<int>(i) % column;
        minColumn = std::min(minColumn, c), maxColumn = std::max(maxColumn, c);
        minRow = std::min(minRow, r), maxRow = std::max(maxRow, r);
    }
    // Without a filled square the limits still hold their start values, and subtracting those
    // would overflow.
    if (minColumn == INT_MAX) return ColumnRowData(0, 0);
    return ColumnRowData(maxColumn - minColumn + 1, maxRow - minRow + 1);
}

}  // namespace MyProject::NumberArea
