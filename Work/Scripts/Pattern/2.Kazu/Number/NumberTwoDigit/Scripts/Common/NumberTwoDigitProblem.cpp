/*
 * Draws a two-digit problem for the current task after checking its whole table against the digit
 * rule. Choose is the way in: it runs CheckRows over the rows, finds the task's row and lets
 * AskedInScene call Draw for a number. Draw tests nothing itself; it relies on RowFault having
 * refused rows that would leave it without a digit to pick.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/Common/NumberTwoDigitProblem.h"
#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Master/Generated/Scripts/Runtime/WorkNumberTwoDigit1Master.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberTwoDigit {

namespace {
bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// Returns a phrase that CheckRows puts after the row's name, or an empty string for a good list.
// With low 1, the tens digits 4, 0 give "has the tens digit 0, outside 1 to 9".
std::string DigitFault(const std::vector<int>& digits, const char* place, int low) {
    if (digits.empty()) return std::string("has no ") + place + " digit";
    for (int d : digits)
        if (d < low || d > 9) return std::string("has the ") + place + " digit " + std::to_string(d) + ", outside " + std::to_string(low) + " to 9";
    return {};
}
}  // namespace

std::string RowFault(const WorkNumberTwoDigit1Master& row, DigitRule rule) {
    const int low = rule == DigitRule::Cards ? 1 : 0;
    // Runs first because it rules out empty lists: all_of below is true for an empty list and
    // would report the wrong fault. A tens fault is reported before a ones fault.
    for (const std::string& fault : {DigitFault(row.TensPlaceNumbers(), "tens", low), DigitFault(row.OnesPlaceNumbers(), "ones", low)})
        if (!fault.empty()) return fault;
    if (rule == DigitRule::Keypad) {
        // The digits are drawn separately, so a 0 in both lists is enough to make the number 0
        // possible.
        if (Contains(row.TensPlaceNumbers(), 0) && Contains(row.OnesPlaceNumbers(), 0)) return "may ask 0, which the keypad cannot type";
        return {};
    }
    // Draw removes the tens digit from the ones. Tens 4 with ones 4, 4 would leave nothing and is
    // refused; ones 4, 5 still leaves 5.
    for (int tens : row.TensPlaceNumbers())
        if (std::all_of(row.OnesPlaceNumbers().begin(), row.OnesPlaceNumbers().end(), [tens](int ones) { return ones == tens; }))
            return "has no ones digit other than the tens digit " + std::to_string(tens);
    return {};
}

void CheckRows(const std::string& table, const std::vector<WorkNumberTwoDigit1Master>& rows, DigitRule rule) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string fault = RowFault(rows[i], rule);
        if (!fault.empty())
            throw MasterDataException(table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ") " + fault);
    }
}

Problem Draw(const WorkNumberTwoDigit1Master& row, DigitRule rule) {
    Problem problem;
    problem.tens = UsedValuesStatic::Get(row.TensPlaceNumbers());
    std::vector<int> ones = row.OnesPlaceNumbers();
    // Works on a copy, so the table row stays whole. Every equal entry goes: tens 3 turns ones 3,
    // 3, 7 into 7. The tens digit must therefore be drawn first.
    if (rule == DigitRule::Cards) std::erase(ones, problem.tens);
    problem.ones = UsedValuesStatic2::Get(ones);
    return problem;
}

Problem Choose(const WorkMixPatternSetupData& setupData, DigitRule rule) {
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberTwoDigit1Master>("tasks").All();
    const std::string& path = setupData.Row().TablePath("tasks");
    tables.CheckOnce([&] { CheckRows(path, rows, rule); });
    // The key below is built from the digits alone, such as "two-digit:4,7", so both rules give
    // the same key for the same number.
    const WorkNumberTwoDigit1Master* row = &TaskTable::TaskRow(rows, setupData);
    // A mission of few digits gives a number again; it asks each number once.
    return AskedInScene::DrawNew([&] { return Draw(*row, rule); },
                                 [](const Problem& p) { return "two-digit:" + std::to_string(p.tens) + "," + std::to_string(p.ones); });
}

}  // namespace MyProject::NumberTwoDigit
