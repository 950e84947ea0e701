#pragma once
#include <algorithm>
#include <functional>
#include <vector>

// Which end the order of the order-by-count works starts at: the task's place in its run of five
// decides, so each mission mixes both.
namespace MyProject::NumberSelectOrderFew {

// The most pictures first on the 2nd and 4th task of every five, the fewest first on the others.
inline bool IsMostFirst(int taskId) { return ((taskId - 1) % 5 + 1) % 2 == 0; }

// The counts in the order of the answer: descending for the most first, ascending for the fewest first.
inline std::vector<int> InOrder(std::vector<int> counts, bool isMostFirst) {
    if (isMostFirst) std::sort(counts.begin(), counts.end(), std::greater<>());
    else std::sort(counts.begin(), counts.end());
    return counts;
}

}  // namespace MyProject::NumberSelectOrderFew
