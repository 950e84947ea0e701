/*
 * Import gathers a row's four counts, then those that occur exactly once: 3, 3, 5, 2 leaves 5 and
 * 2.
 */
#pragma once
#include <algorithm>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable1Master.h"

namespace MyProject {

inline void WorkNumberTable1PatternMaster::Import() {
    a1 = {b, c, d, e};
    a2.clear();
    for (int count : a1)
        if (std::ranges::count(a1, count) == 1) a2.push_back(count);
    a3 = !a2.empty();
}

}  // namespace MyProject
