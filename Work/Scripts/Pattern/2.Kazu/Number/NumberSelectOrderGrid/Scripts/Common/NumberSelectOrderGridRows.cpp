/*
 * Validates the task rows and does the index arithmetic for the line and the grid. A controller
 * takes its row through TaskRow, draws from Indices, turns the draw into a target, and after a
 * right drop asks for the panels to count. Indices are zero-based, while places start at 1.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridRows.h"
#include <algorithm>
#include <numeric>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Master/Generated/WorkNumberSelectOrderGridTaskMasters.h"

namespace MyProject::NumberSelectOrderGridRows {

void Check(const std::string& path, std::span<const WorkNumberSelectOrder3Master> rows, int maxCount) {
    for (const WorkNumberSelectOrder3Master& row : rows)
        if (row.Count() < 1 || row.Count() > maxCount)
            throw Platform::InvalidDataException(path + " task " + std::to_string(row.TaskId()) + ": count " + std::to_string(row.Count()) +
                                                 " is not within 1 to " + std::to_string(maxCount));
}

const WorkNumberSelectOrder3Master& TaskRow(const WorkMixPatternSetupData& setupData, int maxCount) {
    // The limit is captured because both screens share this row type: 10 for the line, 5 for the
    // grid.
    const auto& table = TaskTable::Load<WorkNumberSelectOrder3Master>(
        setupData, [maxCount](const std::string& path, std::span<const WorkNumberSelectOrder3Master> rows) { Check(path, rows, maxCount); });
    return TaskTable::TaskRow(table.All(), setupData);
}

std::vector<int> Indices(int count) {
    // A negative count gives an empty list instead of a huge size after the cast.
    std::vector<int> out(static_cast<size_t>(std::max(count, 0)));
    std::iota(out.begin(), out.end(), 0);
    return out;
}

// With count 5 and place 2, this is 1 from the left and 3 from the right.
int TargetIndex(int count, bool isRight, int place) { return isRight ? count - place : place - 1; }

std::vector<int> CountedPanels(int count, bool isRight, int place) {
    std::vector<int> out;
    for (int k = 0; k < place; ++k) out.push_back(isRight ? count - 1 - k : k);
    return out;
}

// With count 3, column 0 and d 0, the row is 2; from the right and the top, across and down are
// both 3.
GridCell Cell(int count, bool isRight, bool isUp, int column, int d) {
    GridCell cell;
    cell.column = column;
    cell.row = count - 1 - d;
    cell.across = isRight ? count - column : column + 1;
    cell.down = isUp ? cell.row + 1 : count - cell.row;
    return cell;
}

std::vector<int> AcrossCells(int count, bool isRight, const GridCell& cell) {
    std::vector<int> out;
    // That cell gives 8, 7, 6 from the right, ending on the target.
    for (int k = 0; k < cell.across; ++k) out.push_back(cell.row * count + (isRight ? count - 1 - k : k));
    return out;
}

std::vector<int> DownCells(int count, bool isUp, const GridCell& cell) {
    std::vector<int> out;
    // One row is count indices, so the same cell gives 0, 3, 6 from the top.
    for (int k = 0; k < cell.down; ++k) out.push_back((isUp ? k : count - 1 - k) * count + cell.column);
    return out;
}

}  // namespace MyProject::NumberSelectOrderGridRows
