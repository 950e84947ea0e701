/*
 * Draws totals from the scene's shared pickers and finds random problem rows that fit them. The
 * lookups by total share one filter, FindWhere, with a small test function for the exact or the
 * neighbouring total. The Find functions hand back null when nothing fits, and the Pick functions
 * turn that into an exception.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberAdditionProblemPicker {

namespace {
// The accept function gets the row's total first and the wanted total second. Matching rows are
// gathered as pointers, so the result refers to the table's own row and lasts only as long as the
// table.
const WorkNumberAddition1PatternMaster* FindWhere(const Problems& problems, bool (*accept)(int, int), int total) {
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    for (const WorkNumberAddition1PatternMaster& row : problems.All())
        if (accept(row.TotalNumber(), total)) rows.push_back(&row);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}
const WorkNumberAddition1PatternMaster& PickWhere(const Problems& problems, bool (*accept)(int, int), int total, const char* what) {
    const WorkNumberAddition1PatternMaster* row = FindWhere(problems, accept, total);
    // The text in what completes the message, as in "no problem with the total 7".
    if (!row) throw Platform::InvalidOperationException(std::string("addition work: no problem ") + what + " " + std::to_string(total));
    return *row;
}
bool SameTotal(int t, int want) { return t == want; }
// For a wanted total of 7 this takes 6 and 8 but not 7 itself, so a near problem can never be a
// right answer.
bool NearTotal(int t, int want) { return t == want - 1 || t == want + 1; }
}  // namespace

int DrawTotal(const std::vector<int>& totals) {
    if (totals.empty()) throw Platform::InvalidOperationException("addition work: a task row without totals");
    return UsedValuesStatic::Get(totals);
}

int DrawPatternId(const std::vector<int>& patternIds) {
    if (patternIds.empty()) throw Platform::InvalidOperationException("addition work: a task row without pattern ids");
    return UsedPatternIds::Get(patternIds);
}

const WorkNumberAddition1PatternMaster* FindByTotal(const Problems& problems, int total) { return FindWhere(problems, &SameTotal, total); }

const WorkNumberAddition1PatternMaster* FindNearTotal(const Problems& problems, int total) { return FindWhere(problems, &NearTotal, total); }

const WorkNumberAddition1PatternMaster& PickByTotal(const Problems& problems, int total) {
    return PickWhere(problems, &SameTotal, total, "with the total");
}

const WorkNumberAddition1PatternMaster& PickNearTotal(const Problems& problems, int total) {
    return PickWhere(problems, &NearTotal, total, "next to the total");
}

const WorkNumberAddition1PatternMaster& PickByTotalFromZero(const Problems& problems, int total) {
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    // For a total of 5 only 0 + 5 passes; 5 + 0 does not.
    for (const WorkNumberAddition1PatternMaster& row : problems.All())
        if (row.TotalNumber() == total && row.LeftNumber() == 0) rows.push_back(&row);
    const WorkNumberAddition1PatternMaster* row = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    if (!row) throw Platform::InvalidOperationException("addition work: no problem from 0 with the total " + std::to_string(total));
    return *row;
}

std::pair<WorkNumberAddition1PatternMaster, WorkNumberAddition1PatternMaster> PickRightAndNearBelow(const Problems& problems, int total,
                                                                                                      int below) {
    // Narrowed first, so the wrong formula of the highest total is always the one below it.
    std::vector<WorkNumberAddition1PatternMaster> small;
    // The limit itself is left out. With below 11 and total 10, rows up to 10 stay, so the near
    // problem can only have the total 9. A total of 11 would find no right problem and throw.
    for (const WorkNumberAddition1PatternMaster& row : problems.All())
        if (row.TotalNumber() < below) small.push_back(row);
    const Problems pool(std::move(small));
    // The pair holds copies because pool is local: references into it would dangle once the
    // function returns.
    return {PickByTotal(pool, total), PickNearTotal(pool, total)};
}

const WorkNumberAddition1PatternMaster& PickRightOrNear(const Problems& problems, int total) {
    // Both are drawn first, so a table without a near problem fails whichever side the coin shows.
    const WorkNumberAddition1PatternMaster& exact = PickByTotal(problems, total);
    const WorkNumberAddition1PatternMaster& near = PickNearTotal(problems, total);
    // Callers learn which side was drawn only by comparing the problem's total with the one they
    // asked for.
    return Sorvel::RandomUtils::FalseOrTrue() ? exact : near;
}

}  // namespace MyProject::NumberAdditionProblemPicker
