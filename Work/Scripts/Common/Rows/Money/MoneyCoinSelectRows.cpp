/*
 * Checks rows of money pieces against the money master, so that a bad row ends in an exception
 * that names it. The fault functions return a text, empty for a good row, and do not throw
 * themselves; both Check overloads go through one template that throws at the first text it gets.
 * ValuesFault is also the base check for the groups in MoneyTotalRows.
 */
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"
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

template <class Row>
void CheckRows(const std::string& table, std::span<const Row> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row type picks the Fault overload, so a further row type needs its own Fault
        // declared in the header.
        const std::string fault = Fault(rows[i]);
        if (!fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ") " + fault);
    }
}
}  // namespace

std::string ValuesFault(std::span<const int> values) {
    if (values.empty()) return "shows no money";
    for (int value : values)
        if (!IsMoney(value)) return "shows " + std::to_string(value) + " yen, which is no coin or note";
    return {};
}

std::string Fault(const WorkMoneyCoinSelectMaster& row) {
    const std::vector<int>& shown = row.Values();
    if (std::string fault = ValuesFault(shown); !fault.empty()) return fault;
    // An empty list would keep the value picker drawing for ever.
    if (row.CorrectValues().empty()) return "asks for nothing";
    // A 0 passes without being shown: with 10 and 50 shown, the list 0, 50 is fine and 100 is
    // refused.
    for (int value : row.CorrectValues())
        if (value != 0 && std::find(shown.begin(), shown.end(), value) == shown.end())
            return "asks for " + std::to_string(value) + " yen, which it does not show";
    return {};
}

// The largest or smallest shown piece is always there to pick.
std::string Fault(const WorkMoneyCoinSelectLarge1Master& row) { return ValuesFault(row.Values()); }

void Check(const std::string& table, std::span<const WorkMoneyCoinSelectMaster> rows) { CheckRows(table, rows); }
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectLarge1Master> rows) { CheckRows(table, rows); }

}  // namespace MyProject::MoneyCoinSelectRows
