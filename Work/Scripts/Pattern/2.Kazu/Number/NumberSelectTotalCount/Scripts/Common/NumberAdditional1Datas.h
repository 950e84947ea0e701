#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace MyProject::NumberSelectTotalCount {

// The addition pairs left + right = total for totals 1 to 11, handed out without repeats across the four
// total-count screens of a run: a work that mixes them never shows a pair twice until a task's choice
// runs out.
class NumberAdditional1Datas final {
public:
    struct Data {
        int TotalCount;
        int LeftCount;
        int RightCount;
        // Indented JSON of the three fields.
        std::string ToString() const;
    };
    using Predicate = std::function<bool(const Data&)>;
    NumberAdditional1Datas() = delete;

    // The 77 pairs, by total, then left count, zero addends included; compared by identity.
    static const std::vector<Data>& Datas();
    // Forgets every pair handed out when isFirst (the first task of a work run).
    static void ClearIf(bool isFirst);
    // A pair whose total is one of totalCounts and left count one of leftCounts that the predicate (when
    // given) accepts and that was not handed out yet. When none is left, all but the last pair handed out
    // are forgotten; when still none, InvalidOperationException naming the picker and what was asked.
    static const Data& Get(std::span<const int> totalCounts, std::span<const int> leftCounts, const Predicate& predicate = {});
    // What was handed out, oldest first.
    static const std::vector<const Data*>& Used();
};

}  // namespace MyProject::NumberSelectTotalCount
