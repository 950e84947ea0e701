/*
 * Finds the row of an ordering task and rejects tables that cannot be played. TaskRow gives Check
 * to the table load, so a bad row raises an exception before the caller gets any row to build
 * from.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/Common/NumberTrumpOrderRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"

namespace MyProject::NumberTrumpOrderRows {

void Check(const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards, size_t most) {
    for (const WorkNumberTrumpOrder1Master& row : rows) {
        const std::string where = NumberTrumpSeries::Where(path, row.TaskId());
        NumberTrumpSeries::RequireDistinct(where, row.Numbers(), 2);
        // The limit is inclusive: with most at 5, five cards pass and six throw.
        if (row.Numbers().size() > most)
            throw Platform::InvalidOperationException(where + std::to_string(row.Numbers().size()) + " cards, the screen has room for " + std::to_string(most));
        NumberTrumpSeries::RequireEverySuit(where, cards, row.Numbers());
    }
}

const WorkNumberTrumpOrder1Master& TaskRow(const WorkMixPatternSetupData& setupData, size_t most) {
    const auto& table = NumberTrumpSeries::Load<WorkNumberTrumpOrder1Master>(
        setupData, [most](const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards) {
            Check(path, rows, cards, most);
        });
    return NumberTrumpSeries::TaskRow(table, setupData);
}

}  // namespace MyProject::NumberTrumpOrderRows
