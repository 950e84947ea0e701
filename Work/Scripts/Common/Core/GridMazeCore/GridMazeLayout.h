#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

class WorkGridMaze1PatternMaster;
namespace NumberMaze1 {
class GridMazeData;
}

// One grid maze as the cores build it: cells in row order from the top left, the path numbered 1, 2, 3,
// ... from the cell in column 0 of the start row to the cell in the last column of the goal row, and the
// road grid between the cells (2 x Column - 1 places across, road place (2r, 2c) on cell (r, c)).
struct GridMazeLayout {
    enum class Side { Left, Right, Up, Down };
    // A link half a cell from a path cell toward a neighbour off the path: far enough to touch it.
    struct DeadEnd {
        int cell = 0;
        Side side = Side::Left;
    };

    int column = 0;
    int row = 0;
    int cellCount = 0;
    int maxNumber = 0;
    int firstIndex = 0;
    int lastIndex = 0;
    int roadColumn = 0;
    int roadTotalCount = 0;
    int firstRoadIndex = 0;
    int lastRoadIndex = 0;
    std::vector<int> grid;

    static GridMazeLayout From(const WorkGridMaze1PatternMaster& row);
    static GridMazeLayout From(const NumberMaze1::GridMazeData& data);

    // The first cell holding number; -1 when none does.
    int CellOf(int number) const;
    // For every path number n below the largest, in order: each neighbour of n's cell inside the grid,
    // left, right, up, down, that holds neither n - 1 nor n + 1. The last cell gets none.
    std::vector<DeadEnd> DeadEnds() const;
    // Unit step of a side on screen: left -x, up +y.
    static glm::vec2 Direction(Side side);
};

}  // namespace MyProject
