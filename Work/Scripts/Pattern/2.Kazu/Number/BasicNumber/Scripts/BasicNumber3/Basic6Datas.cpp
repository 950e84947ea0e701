/*
 * Draws start and target counts without repeats. Get filters the fixed list of pairs by the
 * caller's two lists and by what was already drawn, picks one at random and records it. The record
 * lives in PickerMemory and is shared by Get, ClearIf and UsedDatas.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/Basic6Datas.h"

#include <algorithm>
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject::BasicNumber3 {

namespace {
// This type also selects the entry in PickerMemory, so every use must name the same one.
struct Memory {
    std::vector<Basic6Datas::Data> usedDatas;
};
bool Contains(std::span<const int> values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
}  // namespace

const std::vector<Basic6Datas::Data>& Basic6Datas::Datas() {
    // Built on the first call and never changed, so Get may hold pointers into it.
    static const std::vector<Data> datas = [] {
        std::vector<Data> out;
        for (int start = 1; start <= 10; ++start)
            for (int target = 1; target <= 10; ++target)
                if (start != target) out.push_back(Data{start, target});
        return out;
    }();
    return datas;
}

void Basic6Datas::ClearIf(bool isFirst) {
    if (isFirst) PickerMemory::Run<Memory>().usedDatas.clear();
}

const std::vector<Basic6Datas::Data>& Basic6Datas::UsedDatas() { return PickerMemory::Run<Memory>().usedDatas; }

Basic6Datas::Data Basic6Datas::Get(std::span<const int> startCounts, std::span<const int> targetCounts) {
    std::vector<Data>& used = PickerMemory::Run<Memory>().usedDatas;
    auto candidates = [&] {
        std::vector<const Data*> out;
        for (const Data& data : Datas())
            if (Contains(startCounts, data.StartCount) && Contains(targetCounts, data.TargetCount) &&
                std::find(used.begin(), used.end(), data) == used.end())
                out.push_back(&data);
        return out;
    };
    std::vector<const Data*> left = candidates();
    if (left.empty()) {
        // Forgets every drawn pair, not just the matching ones. With starts {3} and targets {3, 5}
        // only (3, 5) fits, so a second call finds nothing, clears and draws (3, 5) again.
        used.clear();
        left = candidates();
    }
    // A second empty draw would only clear again: the lists allow no pair.
    if (left.empty()) {
        NoRepeatDraw::ThrowNoCandidate("Basic6Datas", "no pair of different counts with a start in " + NoRepeatDraw::Describe(startCounts) +
                                                          " and a target in " + NoRepeatDraw::Describe(targetCounts));
    }
    // There is at least one candidate here, as the index draw needs.
    const Data pick = *left[static_cast<size_t>(NoRepeatDraw::IndexAtRandom(static_cast<int>(left.size())))];
    used.push_back(pick);
    return pick;
}

}  // namespace MyProject::BasicNumber3
