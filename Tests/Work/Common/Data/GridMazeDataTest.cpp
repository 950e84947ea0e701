/*
 * Checks maze grids stored as one flat vector, where index / column is the row, index % column is
 * the column, path cells hold evenly stepped numbers and the rest hold 0. PathFault follows the
 * numbers from start to goal, and the tests of generated grids expect it to find nothing wrong.
 * Paths may differ from run to run, so those tests repeat their layouts and check the rules of a
 * path. Exact grids are expected only for mazes one cell wide or high, where a single path is
 * possible.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"

using MyProject::NumberMaze1::GridMazeData;

namespace {

// Empty when the grid holds one path start, start + add, ... of side-by-side cells from the first
// cell to the last and 0 everywhere else; else what is wrong.
std::string PathFault(const GridMazeData& data, int startNumber, int addNumber) {
    const std::vector<int>& grid = data.Grid();
    // The size is checked first because the walk below indexes the grid without further bounds
    // checks.
    if (static_cast<int>(grid.size()) != data.Column() * data.Row()) return "grid size";
    int index = data.FirstIndex();
    int number = startNumber;
    std::vector<bool> onPath(grid.size(), false);
    // Each round checks the current cell, marks it, and then looks for the neighbour holding the
    // next number. With start 2 and add 2 it follows 2, 4, 6 and so on. The step limit ends a walk
    // that would otherwise go round for ever, as it could with an add of 0.
    for (int steps = 0;; ++steps) {
        if (grid[static_cast<size_t>(index)] != number) return "cell " + std::to_string(index) + " holds " + std::to_string(grid[static_cast<size_t>(index)]);
        onPath[static_cast<size_t>(index)] = true;
        // Testing for the goal before searching for a neighbour lets a maze whose start is its
        // goal pass as a path of one cell.
        if (index == data.LastIndex()) break;
        if (steps > data.CellCount()) return "the path does not reach the goal";
        const auto p = data.GetPoint(index);
        int nextIndex = -1;
        // If two neighbours hold the next number, the later one in this list is followed. The
        // other stays unmarked and is reported by the sweep after the walk.
        for (auto [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            const int x = p.x + dx, y = p.y + dy;
            // Must come before GetIndex: in a grid three wide, the point {-1, 1} would turn into
            // index 2, the last cell of the row above, and pass for a neighbour.
            if (x < 0 || y < 0 || x >= data.Column() || y >= data.Row()) continue;
            if (grid[static_cast<size_t>(data.GetIndex({x, y}))] == number + addNumber) nextIndex = data.GetIndex({x, y});
        }
        if (nextIndex < 0) return "no neighbour of cell " + std::to_string(index) + " holds " + std::to_string(number + addNumber);
        index = nextIndex;
        number += addNumber;
    }
    for (size_t i = 0; i < grid.size(); ++i)
        if (!onPath[i] && grid[i] != 0) return "cell " + std::to_string(i) + " is off the path but holds " + std::to_string(grid[i]);
    // The walk ends with number at the goal's value, which is the largest only when the numbers
    // rise. For a falling path such as 30, 27 MaxNumber is 30, so this helper does not suit it.
    if (data.MaxNumber() != number) return "MaxNumber " + std::to_string(data.MaxNumber());
    return "";
}

}  // namespace

TEST(GridMazeData, GeneratedPathsJoinStartToGoalInsideTheGrid) {
    Platform::Engine engine;
    struct Case { int start, add, column, row, first, last; };
    // The start and goal may lie anywhere, also in the middle or on the same cell (4 to 4), and
    // the path may run backwards from the last corner to the first (15 to 0). Single rows, single
    // columns and a single cell are included.
    for (const Case& c : {Case{1, 1, 3, 3, 3, 5}, Case{2, 2, 4, 3, 0, 11}, Case{1, 1, 3, 3, 4, 4}, Case{5, 1, 1, 1, 0, 0}, Case{1, 1, 6, 1, 0, 5},
                          Case{1, 1, 1, 6, 5, 0}, Case{3, 3, 5, 5, 10, 14}, Case{1, 1, 4, 4, 15, 0}}) {
        for (int run = 0; run < 25; ++run) {
            GridMazeData data(c.start, c.add, c.column, c.row, c.first, c.last);
            ASSERT_EQ(PathFault(data, c.start, c.add), "") << c.column << "x" << c.row << " " << c.first << "->" << c.last;
        }
    }
    GridMazeData even(2, 2, 4, 4, 0, 15);
    std::vector<int> numbers;
    // The length of the path is known only after generation, so the expected list is built from
    // MaxNumber. From corner to corner of a 4 x 4 grid a path has at least 7 cells, so the numbers
    // reach at least 14.
    for (int n = 2; n <= even.MaxNumber(); n += 2) numbers.push_back(n);
    EXPECT_EQ(even.AllNumbersWithout0(), numbers);
}

TEST(GridMazeData, CreateStartsInTheFirstColumnAndEndsInTheLast) {
    Platform::Engine engine;
    for (int run = 0; run < 40; ++run) {
        GridMazeData data = GridMazeData::Create(5, 4);
        // The grid is five wide, so index 10 is column 0 of row 2 and index 14 is column 4 of the
        // same row.
        EXPECT_EQ(data.FirstIndex() % 5, 0);
        EXPECT_EQ(data.LastIndex() % 5, 4);
        EXPECT_EQ(data.FirstRow(), data.FirstIndex() / 5);
        EXPECT_EQ(data.LastRow(), data.LastIndex() / 5);
        ASSERT_EQ(PathFault(data, 1, 1), "");
    }
}

TEST(GridMazeData, LargeGridsFinishQuickly) {
    // An unguided search with backtracking takes far longer than this on grids of this size.
    Platform::Engine engine;
    const auto begin = std::chrono::steady_clock::now();
    for (int run = 0; run < 5; ++run) {
        GridMazeData data(1, 1, 30, 30, 0, 30 * 30 - 1);
        ASSERT_EQ(PathFault(data, 1, 1), "");
        // 40 * 12 is the first cell of row 12, halfway down the left edge, and 39 is the last cell
        // of row 0. This path climbs, while the 30 x 30 one runs from corner to opposite corner.
        GridMazeData corner(1, 1, 40, 25, 40 * 12, 39);
        ASSERT_EQ(PathFault(corner, 1, 1), "");
    }
    // The limit covers all ten grids together with the checks of their paths.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST(GridMazeData, ImpossibleGridsFailWithAClearError) {
    Platform::Engine engine;
    struct Case { int column, row, first, last; };
    // A zero width, a zero height, a start below 0 and a goal of 9, which is one past the last
    // index of a 3 x 3 grid.
    for (const Case& c : {Case{0, 3, 0, 0}, Case{3, 0, 0, 0}, Case{3, 3, -1, 4}, Case{3, 3, 0, 9}}) {
        EXPECT_THROW(GridMazeData(1, 1, c.column, c.row, c.first, c.last), Platform::ArgumentOutOfRangeException) << c.column << "x" << c.row;
    }
}

TEST(GridMazeData, NeighbourNumbersAndTheNumbersFarFromThem) {
    Platform::Engine engine;
    // One row: the only path is 1..9 from left to right.
    GridMazeData row(1, 1, 9, 1, 0, 8);
    // Slot 0 is the left neighbour and slot 2 the right one; slot 1 is the cell one row further
    // down and slot 3 the one above. A place outside the grid gives -1, while a cell off the path
    // gives 0.
    EXPECT_EQ(row.GetAdjoinNumbers(4), (std::array<int, 4>{4, -1, 6, -1}));
    EXPECT_EQ(row.GetAdjoinNumbers(0)[0], -1) << "column 0 has no left neighbour";
    // Cell 4 holds 5 and its neighbours hold 4 and 6. Each neighbour rules out its own number and
    // the ones directly below and above it, so 3 to 7 drop out and 1, 2, 8 and 9 remain.
    EXPECT_EQ(row.GetNumbersWithoutAdjoinNumber(4), (std::vector<int>{1, 2, 8, 9}));
    // One column, from the bottom up: the top cell has no neighbour above it.
    GridMazeData column(1, 1, 1, 4, 3, 0);
    EXPECT_EQ(column.GetAdjoinNumbers(0), (std::array<int, 4>{-1, 3, -1, -1}));
    // The path stops at the goal; a neighbour off the path (0) keeps 1 out.
    GridMazeData shortRow(1, 1, 4, 1, 0, 1);
    EXPECT_EQ(shortRow.Grid(), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(shortRow.GetNumbersWithoutAdjoinNumber(3), (std::vector<int>{2}));
    // Cell 2 lies between a 2 and a 0. The 2 rules out 1 to 3 and the 0 rules out 1, so nothing of
    // this path is left.
    EXPECT_EQ(shortRow.GetNumbersWithoutAdjoinNumber(2), (std::vector<int>{}));
    // With no candidate left the single pick returns 0, which is no path number, so a caller has
    // to check for it.
    EXPECT_EQ(shortRow.GetNumberWithoutAdjoinNumber(2), 0);
    for (int i = 0; i < 20; ++i) {
        const int n = row.GetNumberWithoutAdjoinNumber(4);
        EXPECT_TRUE(n == 1 || n == 2 || n == 8 || n == 9) << n;
    }
}

TEST(GridMazeData, RenumberedKeepsThePathAndStepsItsNumbers) {
    Platform::Engine engine;
    const GridMazeData walk(1, 1, 4, 1, 0, 1);
    const GridMazeData falling = walk.Renumbered(30, -3);
    // The cell at step k gets 30 - 3k, and cells off the path keep their 0.
    EXPECT_EQ(falling.Grid(), (std::vector<int>{30, 27, 0, 0}));
    // MaxNumber is the largest number on the path, which for a falling path stands at the start
    // and not at the goal.
    EXPECT_EQ(falling.MaxNumber(), 30);
    EXPECT_EQ(falling.FirstIndex(), walk.FirstIndex());
    EXPECT_EQ(falling.LastIndex(), walk.LastIndex());
    EXPECT_EQ(GridMazeData(1, 1, 5, 1, 0, 4).Renumbered(2, 2).Grid(), (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(walk.Grid(), (std::vector<int>{1, 2, 0, 0})) << "the source stays as it was";
}

