#pragma once
#include <span>
#include <vector>

namespace MyProject::BasicNumber3 {

// The start and target counts of the box-counting work: every pair of different counts from 1 to 10,
// drawn without repeats until the mission's first task forgets them.
class Basic6Datas final {
public:
    struct Data {
        int StartCount;
        int TargetCount;
        bool operator==(const Data&) const = default;
    };
    Basic6Datas() = delete;

    // The 90 pairs, by start count, then target count.
    static const std::vector<Data>& Datas();
    // Forgets the pairs drawn so far when isFirst.
    static void ClearIf(bool isFirst);
    // A pair not drawn since the last clear whose start count is one of startCounts and whose target is
    // one of targetCounts; when all such are drawn they are forgotten once. InvalidOperationException
    // when no pair matches at all.
    static Data Get(std::span<const int> startCounts, std::span<const int> targetCounts);
    // The pairs drawn since the last clear, the last at the back.
    static const std::vector<Data>& UsedDatas();
};

}  // namespace MyProject::BasicNumber3
