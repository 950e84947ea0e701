/*
 * Checks the task tables, draws the pair for a task and makes its answer choices. The check counts
 * the pairs each row admits by the same addend limits that the draw passes to the shared picker,
 * so a row that is too narrow fails at the check and not in the middle of a run.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"
#include <algorithm>
#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSelectTotalCount {

namespace {
constexpr int kReviewTaskIds = 50;

bool Admits(const PairRow& row, const NumberAdditional1Datas::Data& d, int largestAddend) {
    const auto has = [](std::span<const int> values, int v) { return std::find(values.begin(), values.end(), v) != values.end(); };
    // The addend limits repeat the predicate in DrawPair and have to change with it, or the check
    // would count pairs that the draw refuses. With a largest addend of 3, total 5 and left counts
    // 1 and 2 admit only 2 + 3, since 1 + 4 goes over the limit.
    return d.LeftCount >= 1 && d.RightCount >= 1 && d.LeftCount <= largestAddend && d.RightCount <= largestAddend && has(row.totalCounts, d.TotalCount) &&
           has(row.leftCounts, d.LeftCount);
}
}  // namespace

const NumberAdditional1Datas::Data& DrawPair(const PairRow& row, int largestAddend) {
    return NumberAdditional1Datas::Get(row.totalCounts, row.leftCounts, [&](const NumberAdditional1Datas::Data& d) {
        return d.LeftCount >= 1 && d.RightCount >= 1 && d.LeftCount <= largestAddend && d.RightCount <= largestAddend;
    });
}

void CheckPairRows(const std::string& path, const std::vector<PairRow>& rows, int largestAddend) {
    std::set<int> ids;
    for (const PairRow& row : rows) {
        ids.insert(row.taskId);
        int admitted = 0;
        for (const NumberAdditional1Datas::Data& d : NumberAdditional1Datas::Datas()) admitted += Admits(row, d, largestAddend) ? 1 : 0;
        if (admitted < 2)
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.taskId) + " admits " + std::to_string(admitted) +
                                                      " addition pairs with addends 1 to " + std::to_string(largestAddend) + ", fewer than two");
    }
    // A repeated id counts once and ids above the limit are let through, while an empty table
    // fails here at id 1.
    for (int id = 1; id <= kReviewTaskIds; ++id)
        if (!ids.count(id)) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(id));
}

std::vector<int> Choices(int answer, int lowest, int highest, int distance, int count) {
    std::vector<int> others;
    for (int n = std::max(lowest, answer - distance); n <= std::min(highest, answer + distance); ++n)
        if (n != answer) others.push_back(n);
    // Shuffling before the cut makes the dropped numbers random, and shuffling again after the
    // answer is added keeps it from always being last. For answer 2, range 1 to 10, distance 3 and
    // count 2, the others are 1, 3, 4 and 5, of which two stay, giving three choices.
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    if (static_cast<int>(others.size()) > count) others.resize(static_cast<size_t>(count));
    others.push_back(answer);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    return others;
}

}  // namespace MyProject::NumberSelectTotalCount
