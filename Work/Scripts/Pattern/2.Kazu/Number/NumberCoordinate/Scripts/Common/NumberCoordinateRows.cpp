/*
 * Finds the first reason why a coordinate row can't be shown and turns it into an exception. Fault
 * returns that reason as text, empty for a good row, and Check throws at the first text it gets,
 * adding the table and the task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateRows.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateUtils.h"

namespace MyProject::NumberCoordinate::NumberCoordinateRows {

std::string Fault(const WorkNumberCoordinate1Master& row, bool readsChoiceCount) {
    const int type = static_cast<int>(row.GetCoordinateType());
    // This test comes first because the label sets below are looked up by the type.
    if (type < 1 || type > 6) return "coordinate type " + std::to_string(type) + " is none of 1-6";
    const int columns = row.TableColumn(), rows = row.TableRow();
    const auto columnLabels = static_cast<int>(NumberCoordinateUtils::GetHorizontalCharacters(row.GetCoordinateType()).size());
    const auto rowLabels = static_cast<int>(NumberCoordinateUtils::GetVerticalCharacters(row.GetCoordinateType()).size());
    if (columns < 1 || columns > columnLabels) return std::to_string(columns) + " columns, its labels name 1-" + std::to_string(columnLabels);
    if (rows < 1 || rows > rowLabels) return std::to_string(rows) + " rows, its labels name 1-" + std::to_string(rowLabels);
    if (columns * rows < 2) return "a table of one cell";
    // The target's cell lies in both its row and its column but counts once: 4 columns and 3 rows
    // allow 4 + 3 - 1 = 6 choices. Without readsChoiceCount the row's value is not looked at.
    if (readsChoiceCount && (row.ChoiceCount() < 1 || row.ChoiceCount() > columns + rows - 1))
        return std::to_string(row.ChoiceCount()) + " choices, the target's row and column hold " + std::to_string(columns + rows - 1) + " cells";
    return {};
}

void Check(const std::string& table, std::span<const WorkNumberCoordinate1Master> rows, bool readsChoiceCount) {
    for (const WorkNumberCoordinate1Master& row : rows) {
        const std::string fault = Fault(row, readsChoiceCount);
        if (!fault.empty()) throw Platform::InvalidOperationException(table + " task " + std::to_string(row.TaskId()) + ": " + fault);
    }
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinateRows
