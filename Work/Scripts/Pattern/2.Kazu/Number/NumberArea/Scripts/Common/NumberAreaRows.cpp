/*
 * Checks task rows before a work uses them. Fault finds the first reason a single row is unusable
 * for the given use, and Check turns it into an exception for a whole table.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaRows.h"
#include <algorithm>
#include <set>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Master/Generated/Scripts/Runtime/WorkNumberAreaMasters.h"

namespace MyProject::NumberArea::NumberAreaRows {

std::string Fault(const WorkNumberArea1Master& row, Use use) {
    if (row.TableColumn() < 1 || row.TableRow() < 1) return "has a grid without squares";
    if (row.FillCounts().empty()) return "gives no shape size";
    const int squares = row.TableColumn() * row.TableRow();
    for (int count : row.FillCounts()) {
        if (count < 1) return "has a shape size below 1";
        if (count > squares) return "has a shape size of " + std::to_string(count) + ", more than the grid's " + std::to_string(squares) + " squares";
        // Doubling avoids the rounding of a division: on 12 squares a size of 6 is refused, while
        // on 9 squares no size can be half.
        if (use == Use::TwoColoursDifference && count * 2 == squares)
            return "has a shape of half the grid (" + std::to_string(count) + "), where neither colour is larger";
    }
    // The set drops repeats, so sizes {4, 4} count as one and cannot give two different shapes.
    const std::set<int> sizes(row.FillCounts().begin(), row.FillCounts().end());
    if (use == Use::TwoShapes && sizes.size() < 2) return "gives fewer than two different shape sizes";
    return {};
}

void Check(const std::string& table, std::span<const WorkNumberArea1Master> rows, Use use) {
    // Stops at the first faulty row; the row number in the message counts from 0.
    for (size_t i = 0; i < rows.size(); ++i)
        if (const std::string fault = Fault(rows[i], use); !fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ") " + fault);
}

}  // namespace MyProject::NumberArea::NumberAreaRows
