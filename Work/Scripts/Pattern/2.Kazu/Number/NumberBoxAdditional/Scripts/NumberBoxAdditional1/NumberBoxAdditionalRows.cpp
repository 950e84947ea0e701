/*
 * Turns a task row into the boxes to lay out and the target to reach, and rejects rows that the
 * screen could not present. The target is the sum of the row's own numbers, so the extra set that
 * BoxNumbers may add leaves it unchanged. Check has to run first, as the other two do not test the
 * limits themselves.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberBoxAdditionalRows.h"
#include <algorithm>
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Master/Generated/WorkNumberBoxAdditionalTaskMasters.h"

namespace MyProject::NumberBoxAdditional {

namespace {
// Points into the row without copying, so the row must outlive the result; a k other than 0 or 1
// gives the third set.
const std::vector<int>* Extras(const WorkNumberBoxAdditional1Master& row, int k) {
    return k == 0 ? &row.IncorrectValues1() : k == 1 ? &row.IncorrectValues2() : &row.IncorrectValues3();
}
}  // namespace

// Numbers 2, 3 with extra sets {4}, {} and {1, 6} give 2, 3, 4 or 2, 3, 1, 6. The draw is random,
// so a second call may return other boxes.
std::vector<int> BoxNumbers(const WorkNumberBoxAdditional1Master& row) {
    std::vector<const std::vector<int>*> extras;
    for (int k = 0; k < 3; ++k)
        if (!Extras(row, k)->empty()) extras.push_back(Extras(row, k));
    std::vector<int> numbers = row.Numbers();
    if (!extras.empty()) {
        const std::vector<int>& extra = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(extras);
        numbers.insert(numbers.end(), extra.begin(), extra.end());
    }
    return numbers;
}

int Target(const WorkNumberBoxAdditional1Master& row) { return std::accumulate(row.Numbers().begin(), row.Numbers().end(), 0); }

void Check(const std::string& path, std::span<const WorkNumberBoxAdditional1Master> rows) {
    for (const WorkNumberBoxAdditional1Master& row : rows) {
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        if (row.Numbers().empty()) fail("has no boxes for its target");
        // Only one extra set is shown at a time, so the longest counts, not their sum: 3 numbers
        // with sets of 2, 3 and 1 make at most 6 boxes and pass.
        size_t longest = 0;
        for (int k = 0; k < 3; ++k) {
            longest = std::max(longest, Extras(row, k)->size());
            for (int n : *Extras(row, k))
                if (n < MIN_CUBES || n > MAX_CUBES) fail("has an extra box of " + std::to_string(n) + " cubes");
        }
        for (int n : row.Numbers())
            if (n < MIN_CUBES || n > MAX_CUBES) fail("has a box of " + std::to_string(n) + " cubes");
        if (row.Numbers().size() + longest > MAX_BOXES) fail("shows more than " + std::to_string(MAX_BOXES) + " boxes");
        // Not implied by the limits above: four boxes of 6 are allowed by size and number but add
        // up to 24.
        if (Target(row) > MAX_TARGET) fail("asks " + std::to_string(Target(row)) + ", above " + std::to_string(MAX_TARGET));
    }
}

}  // namespace MyProject::NumberBoxAdditional
