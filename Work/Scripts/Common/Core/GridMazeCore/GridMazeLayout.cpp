/*
 * Builds one flat description of a grid maze from either of two sources and answers questions
 * about it by searching the grid. Both From overloads fill the same fields, so code holding a
 * layout need not know where it came from. CellOf turns a path number into a cell index, DeadEnds
 * calls it to follow the path, and Direction gives the screen step for a side that DeadEnds
 * reports.
 */
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeLayout.h"
#include <algorithm>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"

namespace MyProject {

GridMazeLayout GridMazeLayout::From(const WorkGridMaze1PatternMaster& row) {
    GridMazeLayout layout;
    layout.column = row.Column();
    layout.row = row.Row();
    layout.cellCount = row.CellCount();
    layout.maxNumber = row.MaxNumber();
    layout.firstIndex = row.FirstIndex();
    layout.lastIndex = row.LastIndex();
    layout.roadColumn = row.RoadColumn();
    layout.roadTotalCount = row.RoadTotalCount();
    layout.firstRoadIndex = row.FirstRoadIndex();
    layout.lastRoadIndex = row.LastRoadIndex();
    layout.grid = row.Grid();
    return layout;
}

// The data gives no road figures or largest number here, so they are worked out. With 4 columns, 3
// rows, first row 1 and last row 2: roadColumn is 7, roadTotalCount 7 * 5 = 35, firstRoadIndex 2 *
// 1 * 7 = 14 and lastRoadIndex 8 + 28 - 2 = 34, the last road place of the bottom row.
GridMazeLayout GridMazeLayout::From(const NumberMaze1::GridMazeData& data) {
    GridMazeLayout layout;
    layout.column = data.Column();
    layout.row = data.Row();
    layout.cellCount = data.CellCount();
    layout.grid = data.Grid();
    // On an empty grid max_element returns end(), which must not be dereferenced, hence the 0.
    layout.maxNumber = layout.grid.empty() ? 0 : *std::max_element(layout.grid.begin(), layout.grid.end());
    layout.firstIndex = data.FirstIndex();
    layout.lastIndex = data.LastIndex();
    layout.roadColumn = 2 * data.Column() - 1;
    layout.roadTotalCount = layout.roadColumn * (2 * data.Row() - 1);
    layout.firstRoadIndex = 2 * data.FirstRow() * layout.roadColumn;
    layout.lastRoadIndex = 2 * data.Column() + 2 * data.LastRow() * layout.roadColumn - 2;
    return layout;
}

int GridMazeLayout::CellOf(int number) const {
    auto it = std::find(grid.begin(), grid.end(), number);
    return it == grid.end() ? -1 : static_cast<int>(it - grid.begin());
}

std::vector<GridMazeLayout::DeadEnd> GridMazeLayout::DeadEnds() const {
    std::vector<DeadEnd> out;
    for (int n = 1; n < maxNumber; ++n) {
        const int cell = CellOf(n);
        // A number that no cell holds is skipped, so a gap in the path yields no links of its own.
        if (cell < 0) continue;
        const int next = CellOf(n + 1), previous = n > 1 ? CellOf(n - 1) : -1;
        const int c = cell % column, r = cell / column;
        const struct {
            Side side;
            int c, r;
        } neighbours[] = {{Side::Left, c - 1, r}, {Side::Right, c + 1, r}, {Side::Up, c, r - 1}, {Side::Down, c, r + 1}};
        for (const auto& nb : neighbours) {
            // Column and row are tested separately because index arithmetic alone would wrap: the
            // right neighbour of a row's last cell would become the first cell of the next row.
            if (nb.c < 0 || nb.c >= column || nb.r < 0 || nb.r >= row) continue;
            const int other = nb.r * column + nb.c;
            // A missing next or previous number is -1, which cannot match here since other is at
            // least 0 after the bounds test.
            if (other == next || other == previous) continue;
            out.push_back({cell, nb.side});
        }
    }
    return out;
}

glm::vec2 GridMazeLayout::Direction(Side side) {
    switch (side) {
        case Side::Left: return {-1, 0};
        case Side::Right: return {1, 0};
        // Rows grow downward in the grid while y grows upward on screen, so Up is row r - 1 in
        // DeadEnds but +1 here.
        case Side::Up: return {0, 1};
        case Side::Down: return {0, -1};
    }
    return {};
}

}  // namespace MyProject
