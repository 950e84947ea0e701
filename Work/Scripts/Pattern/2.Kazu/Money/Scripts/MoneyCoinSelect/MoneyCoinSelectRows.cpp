/*
 * Checks that rows show only existing coins and notes and ask only for money they show. Check runs
 * Fault on each row in order and throws at the first one that returns a text, so later faults stay
 * unreported until that one is mended.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelect/MoneyCoinSelectRows.h"
#include <algorithm>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"

namespace MyProject::MoneyCoinSelectRows {

namespace {
bool IsMoney(int value) {
    const auto& all = MoneyMasterTable::All();
    return std::any_of(all.begin(), all.end(), [value](const MoneyMaster& m) { return m.Value() == value; });
}
}  // namespace

std::string Fault(const WorkMoneyCoinSelectMaster& row) {
    const std::vector<int>& shown = row.Values();
    if (shown.empty()) return "shows no money";
    for (int value : shown)
        if (!IsMoney(value)) return "shows " + std::to_string(value) + " yen, which is no coin or note";
    // An empty list would keep the value picker drawing for ever.
    if (row.CorrectValues().empty()) return "asks for nothing";
    // 0 is let through because the controller reads it as any shown piece. A row showing 10 and 50
    // may ask for 0 or 50, but 100 is a fault.
    for (int value : row.CorrectValues())
        if (value != 0 && std::find(shown.begin(), shown.end(), value) == shown.end())
            return "asks for " + std::to_string(value) + " yen, which it does not show";
    return {};
}

void Check(const std::string& table, std::span<const WorkMoneyCoinSelectMaster> rows) {
    // The row number in the message counts from 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string fault = Fault(rows[i]);
        if (!fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ") " + fault);
    }
}

}  // namespace MyProject::MoneyCoinSelectRows
