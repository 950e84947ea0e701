/*
 * Follows stored maze patterns from the values a row derives, through table lookups by size and
 * the drawer that spreads repeats, to filling the cells with contents. Most tests build small
 * tables by hand so that the expected ids can be worked out on paper; the last one loads the
 * shipped layouts and checks that each is one connected path. A grid is a flat vector, row after
 * row, with 1, 2, 3 and so on along the path and 0 elsewhere. Lookups and the drawer hand out
 * pointers to rows, so the table has to outlive them.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"

using MyProject::MasterTableObject;
using MyProject::UsedWorkGridMaze1PatternMaster;
using MyProject::WorkGridMaze1PatternMaster;
using MyProject::WorkGridMaze1PatternMasterTableObject;
namespace Cells = MyProject::WorkGridMaze1PatternMasterExtensionMethods;

namespace {

// Gives the lookups that take an IHasColumnRow something to read a size from, without building a
// whole pattern.
struct Size final : MyProject::IHasColumnRow {
    Size(int column, int row) : m_column(column), m_row(row) {}
    int Column() const override { return m_column; }
    int Row() const override { return m_row; }
    int m_column, m_row;
};

// A straight path of `length` cells along row 0, the rest off the path.
WorkGridMaze1PatternMaster Straight(int id, int column, int row, int length) {
    // Nothing checks length here, so it must not exceed column for the path to stay in row 0.
    // Straight(3, 4, 3, 2) gives 1, 2 and then ten zeros.
    std::vector<int> grid(static_cast<size_t>(column * row), 0);
    for (int i = 0; i < length; ++i) grid[static_cast<size_t>(i)] = i + 1;
    // The goal index is the end of row 0 whatever the length, so a short path stops before it. The
    // tests using this helper look at sizes, ids and MaxNumber, not at whether the goal is
    // reached.
    return WorkGridMaze1PatternMaster(id, column, row, 0, column - 1, grid);
}

WorkGridMaze1PatternMasterTableObject Table(std::vector<WorkGridMaze1PatternMaster> rows) {
    // The rows live behind a shared pointer, so they keep their addresses when the table object is
    // returned by value.
    return WorkGridMaze1PatternMasterTableObject(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// Reduces row pointers to their ids. The order is kept, so the comparisons check table order as
// well as content.
std::vector<int> Ids(const std::vector<const WorkGridMaze1PatternMaster*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->PatternId());
    return ids;
}

}  // namespace

TEST(WorkGridMaze1PatternMaster, DerivesTheStartGoalAndRoadPlacesFromTheRowsOfItsIndices) {
    struct Case { int column, row, start, goal; std::vector<int> expected; };
    // FirstRow, LastRow, FirstIndex, LastIndex, CellCount, RoadColumn, RoadRow, RoadTotalCount, FirstRoadIndex, LastRoadIndex
    for (const Case& c : {Case{4, 3, 4, 11, {1, 2, 4, 11, 12, 7, 5, 35, 14, 34}}, Case{4, 3, 6, 11, {1, 2, 4, 11, 12, 7, 5, 35, 14, 34}},
                          Case{3, 3, 0, 2, {0, 0, 0, 2, 9, 5, 5, 25, 0, 4}}, Case{5, 4, 19, 10, {3, 2, 15, 14, 20, 9, 7, 63, 54, 44}}}) {
        // An all-zero grid is enough because the values compared here follow from the size and the
        // two indices. Only the row of each index counts: starts 4 and 6 both give FirstIndex 4.
        // The road grid has a place between each two cells, so 4 x 3 becomes 7 x 5. Cell row 1 is
        // road row 2, which makes the first road index 2 * 7 = 14, and the last is 4 * 7 + 6 = 34.
        const WorkGridMaze1PatternMaster m(1, c.column, c.row, c.start, c.goal, std::vector<int>(static_cast<size_t>(c.column * c.row), 0));
        const std::vector<int> got{m.FirstRow(), m.LastRow(), m.FirstIndex(), m.LastIndex(), m.CellCount(),
                                   m.RoadColumn(), m.RoadRow(), m.RoadTotalCount(), m.FirstRoadIndex(), m.LastRoadIndex()};
        EXPECT_EQ(got, c.expected) << c.column << "x" << c.row << " " << c.start << "->" << c.goal;
    }
    // MaxNumber comes from the grid, so it is the 3 cells of the path and not the width of 4.
    EXPECT_EQ(Straight(1, 4, 3, 3).MaxNumber(), 3);
}

TEST(WorkGridMaze1PatternMasterTable, FindsRowsBySizeAndByWhatFitsInIt) {
    const auto table = Table({Straight(1, 4, 3, 4), Straight(2, 3, 3, 3), Straight(3, 4, 3, 2), Straight(4, 4, 4, 4), Straight(5, 5, 4, 5),
                              Straight(6, 4, 4, 2)});
    // This lookup wants the exact size, so row 2, which is smaller, is left out.
    EXPECT_EQ(Ids(table.GetPatternMasters(4, 3)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(table.GetPatternMasters(Size(4, 4))), (std::vector<int>{4, 6}));
    // A size without patterns throws instead of giving an empty list, so callers need not expect
    // one.
    EXPECT_THROW(table.GetPatternMasters(9, 9), Platform::InvalidOperationException);
    // At most 4 x 4 with a path of at most 3 cells; at most 4 x 4 and 12 cells.
    EXPECT_EQ(Ids(table.GetPatternMastersByMaxNumber(Size(4, 4), 3)), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(Ids(table.GetPatternMastersByMaxNumber(Size(4, 4), 7)), (std::vector<int>{1, 2, 3, 4, 6}));
    // Rows 4 and 6 fit the size but have 16 cells.
    EXPECT_EQ(Ids(table.GetPatternMastersByCellCount(Size(4, 4), 12)), (std::vector<int>{1, 2, 3}));
}

TEST(UsedWorkGridMaze1PatternMaster, HandsOutEveryRowBeforeARepeatAndNeverTheLastTwiceInARow) {
    Platform::Engine engine;
    const auto table = Table({Straight(1, 3, 3, 3), Straight(2, 3, 3, 3), Straight(3, 3, 3, 3)});
    const auto& rows = table.GetPatternMasters(3, 3);
    std::set<const WorkGridMaze1PatternMaster*> firstPass;
    const WorkGridMaze1PatternMaster* third = nullptr;
    // The assignment inside the call leaves third pointing at the last pick of the first pass.
    for (int i = 0; i < 3; ++i) firstPass.insert(third = UsedWorkGridMaze1PatternMaster::Get(rows));
    EXPECT_EQ(firstPass.size(), 3u) << "three picks, three rows";
    const WorkGridMaze1PatternMaster* last = UsedWorkGridMaze1PatternMaster::Get(rows);
    EXPECT_NE(last, third) << "a new pass does not start with the row that ended the last";
    // Thirty more picks cross ten borders between passes of three, the places where the same row
    // could come twice running.
    for (int i = 0; i < 30; ++i) {
        const WorkGridMaze1PatternMaster* pick = UsedWorkGridMaze1PatternMaster::Get(rows);
        EXPECT_NE(pick, last) << "pick " << i;
        last = pick;
    }
    // With one row the rule against repeats has to give way, or there would be nothing to return.
    const auto single = Table({Straight(9, 3, 3, 3)});
    EXPECT_EQ(UsedWorkGridMaze1PatternMaster::Get(single.GetPatternMasters(3, 3))->PatternId(), 9);
    EXPECT_EQ(UsedWorkGridMaze1PatternMaster::Get(single.GetPatternMasters(3, 3))->PatternId(), 9) << "the only row comes again";
    EXPECT_THROW(UsedWorkGridMaze1PatternMaster::Get({}), Platform::InvalidOperationException);
}

TEST(WorkGridMaze1PatternMasterCells, PathCellsShowTheRightContentsAndOthersDifferentWrongOnes) {
    Platform::Engine engine;
    // 3 x 3 with a path of four cells, so five cells are off the path: 4, 5, 6, 7, 8.
    const WorkGridMaze1PatternMaster m(1, 3, 3, 0, 2, {1, 4, 0, 2, 3, 0, 0, 0, 0});
    const std::vector<std::string> right{"a", "b", "c", "d"};
    // The "a" is also a right content for this path, so it must not appear as a wrong one. That
    // leaves four contents for five cells.
    const std::vector<std::string> wrong{"w", "x", "a", "y", "z"};
    for (int run = 0; run < 20; ++run) {
        const std::vector<std::string> cells = Cells::CreateDatas<std::string>(m, right, wrong);
        // Contents follow the path numbers and not the cell order: cell 1 holds 4 and so gets the
        // fourth content, "d", while cell 3 holds 2 and gets "b".
        EXPECT_EQ(cells[0], "a");
        EXPECT_EQ(cells[3], "b");
        EXPECT_EQ(cells[4], "c");
        EXPECT_EQ(cells[1], "d");
        // Which cell gets which wrong content is left open, so the four are compared as a set.
        // Four different entries also prove that none is used twice.
        const std::set<std::string> offPath{cells[2], cells[5], cells[6], cells[7]};
        EXPECT_EQ(offPath, (std::set<std::string>{"w", "x", "y", "z"})) << "the four lowest off-path cells get one wrong content each";
        // A cell without content keeps the default value of its type, the empty string here.
        EXPECT_EQ(cells[8], "") << "none left for the fifth";
    }
    // Every path cell needs its own right content, so one for a path of four is an error and not a
    // partly filled grid.
    EXPECT_THROW(Cells::CreateDatas<std::string>(m, std::vector<std::string>{"a"}, wrong), Platform::ArgumentOutOfRangeException);

    // This variant uses one value for the whole path and another for everything off it.
    EXPECT_EQ(Cells::CreateDatas2<int>(m, 7, 0), (std::vector<int>{7, 7, 0, 7, 7, 0, 0, 0, 0}));
    const std::vector<int> pool{5, 6};
    const std::vector<int> three = Cells::CreateDatas3<int>(m, 7, pool);
    for (size_t i = 0; i < three.size(); ++i) {
        if (m.Grid()[i] > 0) {
            EXPECT_EQ(three[i], 7);
        } else {
            // Five cells share a pool of two values, so repeats are allowed here, unlike in
            // CreateDatas.
            EXPECT_TRUE(three[i] == 5 || three[i] == 6) << i;
        }
    }
    // Cell 2 is off the path; with an empty pool it gets the default int.
    EXPECT_EQ(Cells::CreateDatas3<int>(m, 7, {})[2], 0);
}

TEST(WorkGridMaze1PatternMasterTable, ShippedLayoutsAreOnePathFromTheLeftEdgeToTheRightEdge) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto table = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    ASSERT_FALSE(table->All().empty());
    std::set<int> ids;
    for (const WorkGridMaze1PatternMaster& m : *table) {
        const std::string row = "pattern " + std::to_string(m.PatternId());
        EXPECT_TRUE(ids.insert(m.PatternId()).second) << row;
        // Must stop the test on failure, since the loop below reads the grid up to CellCount.
        ASSERT_EQ(static_cast<int>(m.Grid().size()), m.CellCount()) << row;
        // Each number 1..N once, each next to the one before, 1 at FirstIndex and N at LastIndex.
        std::vector<int> at(static_cast<size_t>(m.MaxNumber() + 1), -1);
        for (int i = 0; i < m.CellCount(); ++i) {
            // Turns the grid round: at[n] becomes the cell that holds n, and -1 means not seen
            // yet. A number found in two cells shows up because its slot is already filled.
            if (const int n = m.Grid()[static_cast<size_t>(i)]; n > 0) {
                EXPECT_EQ(at[static_cast<size_t>(n)], -1) << row << ": " << n << " twice";
                at[static_cast<size_t>(n)] = i;
            }
        }
        // FirstIndex is the left end of the start row and LastIndex the right end of the goal row,
        // so these two checks also prove that the path runs from edge to edge.
        EXPECT_EQ(at[1], m.FirstIndex()) << row;
        EXPECT_EQ(at[static_cast<size_t>(m.MaxNumber())], m.LastIndex()) << row;
        for (int n = 2; n <= m.MaxNumber(); ++n) {
            const int a = at[static_cast<size_t>(n - 1)], b = at[static_cast<size_t>(n)];
            ASSERT_GE(b, 0) << row << ": " << n << " missing";
            // Columns and rows are compared separately because neighbouring indices need not
            // touch. In a grid four wide, cells 3 and 4 give dx 3 and dy 1, a sum of 4, although
            // their indices differ by one.
            const int dx = std::abs(a % m.Column() - b % m.Column()), dy = std::abs(a / m.Column() - b / m.Column());
            EXPECT_EQ(dx + dy, 1) << row << ": " << n - 1 << " and " << n << " do not share a side";
        }
    }
    // Every size the table holds is found by its size.
    for (const WorkGridMaze1PatternMaster& m : *table) EXPECT_FALSE(table->GetPatternMasters(m.Column(), m.Row()).empty());
}
