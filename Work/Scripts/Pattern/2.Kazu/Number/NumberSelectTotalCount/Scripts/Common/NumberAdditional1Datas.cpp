/*
 * Hands out addition pairs from one fixed table, avoiding those already used in the run. A draw
 * filters the table by the caller's lists and predicate, skips the pairs in the run's shared
 * memory, picks one of the rest at random and records it there. Pairs are remembered by their
 * address in the table, not by their values. Clearing at the first task starts that memory afresh.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberAdditional1Datas.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject::NumberSelectTotalCount {

namespace {
struct Memory {
    std::vector<const NumberAdditional1Datas::Data*> usedDatas;
};
bool Contains(std::span<const int> values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
}  // namespace

std::string NumberAdditional1Datas::Data::ToString() const {
    return "{\n  \"m_totalCount\": " + std::to_string(TotalCount) + ",\n  \"m_leftCount\": " + std::to_string(LeftCount) +
           ",\n  \"m_rightCount\": " + std::to_string(RightCount) + "\n}";
}

const std::vector<NumberAdditional1Datas::Data>& NumberAdditional1Datas::Datas() {
    // Built once on first use and not changed after, so the pointers kept in the used list stay
    // valid. A total of t has the t + 1 left counts 0 to t, which makes 2 + 3 + ... + 12 = 77
    // entries.
    static const std::vector<Data> datas = [] {
        std::vector<Data> out;
        for (int total = 1; total <= 11; ++total)
            for (int left = 0; left <= total; ++left) out.push_back(Data{total, left, total - left});
        return out;
    }();
    return datas;
}

void NumberAdditional1Datas::ClearIf(bool isFirst) {
    if (isFirst) PickerMemory::Run<Memory>().usedDatas.clear();
}

const std::vector<const NumberAdditional1Datas::Data*>& NumberAdditional1Datas::Used() { return PickerMemory::Run<Memory>().usedDatas; }

const NumberAdditional1Datas::Data& NumberAdditional1Datas::Get(std::span<const int> totalCounts, std::span<const int> leftCounts, const Predicate& predicate) {
    std::vector<const Data*>& used = PickerMemory::Run<Memory>().usedDatas;
    const auto candidates = [&] {
        std::vector<const Data*> out;
        for (const Data& data : Datas()) {
            if (predicate && !predicate(data)) continue;
            if (std::find(used.begin(), used.end(), &data) != used.end()) continue;
            if (Contains(totalCounts, data.TotalCount) && Contains(leftCounts, data.LeftCount)) out.push_back(&data);
        }
        return out;
    };
    std::vector<const Data*> pool = candidates();
    // One trim only: the previous task's pair stays out, so rows that admit nothing else are a data error.
    if (pool.empty() && !used.empty()) {
        // With A, B and C used, only C stays. Pairs outside this task's lists are forgotten too,
        // so later tasks may see them again. When just one pair had been used, the trim frees
        // nothing and the second search comes back empty as well.
        Sorvel::EnumerableExtensionMethods::RemoveWithoutLast(used);
        pool = candidates();
    }
    if (pool.empty()) {
        NoRepeatDraw::ThrowNoCandidate("NumberAdditional1Datas", "no pair but the last with a total in " + NoRepeatDraw::Describe(totalCounts) +
                                                                     " and a left count in " + NoRepeatDraw::Describe(leftCounts));
    }
    const Data* pick = pool[static_cast<size_t>(NoRepeatDraw::IndexAtRandom(static_cast<int>(pool.size())))];
    used.push_back(pick);
    return *pick;
}

}  // namespace MyProject::NumberSelectTotalCount
