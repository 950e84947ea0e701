#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberSelectOrder3Master;
}

// What the line and grid screens count: places in layout order (reading order, row 0 on top).
namespace MyProject::NumberSelectOrderGridRows {

// Rejects, naming the table and task, a count below 1 or above maxCount.
void Check(const std::string& path, std::span<const WorkNumberSelectOrder3Master> rows, int maxCount);

// The task's row of the row's "tasks" table, the table checked once a work scene.
const WorkNumberSelectOrder3Master& TaskRow(const WorkMixPatternSetupData& setupData, int maxCount);
// 0 ... count - 1, the values the no-repeat pickers draw a place from.
std::vector<int> Indices(int count);

// The line: the panel at place `place` (1 = the first) counted from the left, or from the right.
int TargetIndex(int count, bool isRight, int place);
// The panels counted from the named end up to the target, in counting order.
std::vector<int> CountedPanels(int count, bool isRight, int place);

// The grid: a cell by column (0 at the left) and row (0 at the top), with its two places.
struct GridCell {
    int column = 0;
    int row = 0;
    int across = 0;  // counted from the left, or from the right
    int down = 0;    // counted from the bottom, or from the top
};
// d counts rows from the bottom (the drawn value); row = count - 1 - d.
GridCell Cell(int count, bool isRight, bool isUp, int column, int d);
// The cells of the target row from the named side up to the target, then of the target column.
std::vector<int> AcrossCells(int count, bool isRight, const GridCell& cell);
std::vector<int> DownCells(int count, bool isUp, const GridCell& cell);

}  // namespace MyProject::NumberSelectOrderGridRows
