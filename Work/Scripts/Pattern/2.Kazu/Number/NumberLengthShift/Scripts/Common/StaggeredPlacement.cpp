/*
 * Draws a random place on the ruler for each ribbon in turn, remembering the marks already used as
 * starts and ends.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/StaggeredPlacement.h"

#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::StaggeredPlacement {

std::vector<std::pair<int, int>> Place(const std::vector<int>& lengths, int n) {
    std::set<int> starts, ends;
    std::vector<std::pair<int, int>> out;
    for (int length : lengths) {
        // Past this check start 0 fits, so fitting is never empty.
        if (length < 1 || length > n) throw Platform::ArgumentOutOfRangeException("a ribbon of " + std::to_string(length) + " units on a ruler of " + std::to_string(n));
        std::vector<int> fitting, apart;
        for (int s = 0; s + length <= n; ++s) {
            fitting.push_back(s);
            if (!starts.contains(s) && !ends.contains(s + length)) apart.push_back(s);
        }
        // On a ruler of 5, a ribbon at (1, 4) leaves a length of 4 nothing apart: start 0 would
        // end at 4 and start 1 is taken. It then draws from 0 and 1.
        const int start = Sorvel::EnumerableExtensionMethods::ElementAtRandom(apart.empty() ? fitting : apart);
        starts.insert(start);
        ends.insert(start + length);
        out.emplace_back(start, start + length);
    }
    Sorvel::EnumerableExtensionMethods::Shuffle(out);
    return out;
}

}  // namespace MyProject::StaggeredPlacement
