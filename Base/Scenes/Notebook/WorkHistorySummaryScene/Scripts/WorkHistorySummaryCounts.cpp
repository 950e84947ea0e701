/*
 * Turns a list of play logs into the numbers behind the charts and panels. Work types and levels
 * go into fixed slots, so their order never changes, while seals and works are grouped by key and
 * ranked by count. The functions keep no state and leave their input untouched, and ties in the
 * rankings depend on the order of the logs.
 */
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryCounts.h"
#include <algorithm>
#include "Base/Scripts/System/Data/WorkHistoryData.h"

namespace MyProject::WorkHistorySummary::WorkHistorySummaryCounts {

namespace {
// Counts per key in the order the keys first occur, then most first; stable, so ties keep that order.
template <class Key, class KeyOf>
std::vector<std::pair<Key, int>> GroupByFirstOccurrence(const std::vector<WorkHistoryData>& logs, KeyOf keyOf, bool (*keep)(const Key&)) {
    // A vector and a linear search keep the order of first occurrence, which a map would lose. The
    // cost grows with logs times distinct keys.
    std::vector<std::pair<Key, int>> groups;
    for (const WorkHistoryData& log : logs) {
        const Key key = keyOf(log);
        if (!keep(key)) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (it == groups.end()) groups.emplace_back(key, 1);
        else ++it->second;
    }
    // Seal ids 3, 5, 0, 5 give the groups (3,1), (5,2) once 0 is filtered out, and the sort makes
    // them (5,2), (3,1). The comparison must stay strict, as the sort requires.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return groups;
}
}  // namespace

std::vector<int> ByWorkType(const std::vector<WorkHistoryData>& logs) {
    std::vector<int> counts(3, 0);
    for (const WorkHistoryData& log : logs) {
        // The enum value is the slot index, so it decides which bar a play lands in; values
        // outside 0 to 2 are not counted.
        const int type = static_cast<int>(log.WorkType());
        if (type >= 0 && type < 3) ++counts[static_cast<size_t>(type)];
    }
    return counts;
}

std::vector<int> ByLevel(const std::vector<WorkHistoryData>& logs) {
    // Level 1 goes to slot 0 and level 5 to slot 4; other levels are skipped so that they cannot
    // index outside the vector.
    std::vector<int> counts(5, 0);
    for (const WorkHistoryData& log : logs)
        if (log.WorkLevel() >= 1 && log.WorkLevel() <= 5) ++counts[static_cast<size_t>(log.WorkLevel() - 1)];
    return counts;
}

std::vector<std::pair<int, int>> BySeal(const std::vector<WorkHistoryData>& logs) {
    return GroupByFirstOccurrence<int>(logs, [](const WorkHistoryData& log) { return log.SealId(); }, [](const int& id) { return id > 0; });
}

std::vector<std::pair<std::string, int>> ByWork(const std::vector<WorkHistoryData>& logs) {
    // Keeps every id, even an empty one.
    return GroupByFirstOccurrence<std::string>(logs, [](const WorkHistoryData& log) { return log.WorkId().Value(); },
                                               [](const std::string&) { return true; });
}

int ScaleMax(const std::vector<int>& counts) {
    // max_element returns end() for an empty list, which must not be dereferenced. Counts 2, 7, 4
    // give a scale of 10, and 2, 24 give 24.
    const int max = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    return std::max(10, max);
}

}  // namespace MyProject::WorkHistorySummary::WorkHistorySummaryCounts
