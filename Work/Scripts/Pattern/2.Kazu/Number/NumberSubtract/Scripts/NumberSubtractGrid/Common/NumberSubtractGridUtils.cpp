/*
 * Chooses two subtraction patterns that can share one 2 x 2 table, and looks up task rows.
 * PickPair first narrows the pool to the allowed left numbers, then draws a first pattern and
 * collects the partners that fit it. If repeated draws find no partner, a single fallback pattern
 * fills both places.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSubtractGrid {

namespace {
constexpr int kTries = 10;

bool IsAllowed(const WorkNumberSubtract1PatternMaster& row, const std::vector<int>& leftNumbers) {
    return std::find(leftNumbers.begin(), leftNumbers.end(), row.LeftNumber()) != leftNumbers.end();
}

PatternRows Allowed(const PatternRows& rows, const std::vector<int>& leftNumbers) {
    PatternRows out;
    for (const WorkNumberSubtract1PatternMaster* row : rows)
        if (IsAllowed(*row, leftNumbers)) out.push_back(row);
    return out;
}
}  // namespace

std::vector<WorkNumberSubtract1PatternMaster> PickPair(const PatternRows& pool, const std::vector<int>& leftNumbers, bool isBothDifferent,
                                                       const PatternRows& fallback) {
    const PatternRows firsts = Allowed(pool, leftNumbers);
    // With no allowed row in the pool the loop is skipped and the fallback is used at once. Draws
    // are independent, so the same first pattern can come up again.
    for (int k = 0; k < kTries && !firsts.empty(); ++k) {
        const WorkNumberSubtract1PatternMaster* first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(firsts);
        PatternRows seconds;
        // With 8 - 3 as first, 9 - 5 fits: the crossed cells are 8 - 5 = 3 and 9 - 3 = 6. 9 - 8
        // does not, as 8 - 8 = 0. 8 - 5 shares the left number, so it fits only when
        // isBothDifferent is false.
        for (const WorkNumberSubtract1PatternMaster* row : firsts) {
            const bool leftDiffers = row->LeftNumber() != first->LeftNumber();
            const bool rightDiffers = row->RightNumber() != first->RightNumber();
            // The crossed cells of the 2 x 2 table stay at least 1.
            if (row != first && (isBothDifferent ? leftDiffers && rightDiffers : leftDiffers || rightDiffers) &&
                row->LeftNumber() - first->RightNumber() >= 1 && first->LeftNumber() - row->RightNumber() >= 1)
                seconds.push_back(row);
        }
        // An empty list of partners is expected to give null here, which leads to another try.
        if (const WorkNumberSubtract1PatternMaster* second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(seconds)) {
            std::vector<WorkNumberSubtract1PatternMaster> pair{*first, *second};
            // Shuffling keeps the first draw from always taking the first row and column of the
            // table.
            Sorvel::EnumerableExtensionMethods::Shuffle(pair);
            return pair;
        }
    }
    // The fallback passes the same left number filter, so even a filled fallback table can leave
    // nothing to show and end in the exception.
    const WorkNumberSubtract1PatternMaster* only = Sorvel::EnumerableExtensionMethods::ElementAtRandom(Allowed(fallback, leftNumbers));
    if (!only) throw Platform::InvalidOperationException("subtraction grid: no pattern with an allowed left number");
    return {*only, *only};
}

// The result refers into rows, so the caller must keep that vector alive and unchanged while using
// it.
const WorkNumberSubtractGrid1Master& FindTaskRow(const std::vector<WorkNumberSubtractGrid1Master>& rows, int taskId) {
    const WorkNumberSubtractGrid1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, taskId);
    if (!row) throw Platform::InvalidOperationException("subtraction grid: no task row for task id " + std::to_string(taskId));
    return *row;
}

}  // namespace MyProject::NumberSubtractGrid
