#pragma once
#include <string>
#include <utility>
#include <vector>

namespace MyProject {
class WorkHistoryData;
}

namespace MyProject::WorkHistorySummary {

// What the summary's charts and panels count, from a child's valid play logs (newest first).
namespace WorkHistorySummaryCounts {
// Plays per work type, MOJI, KAZU, CHIE.
std::vector<int> ByWorkType(const std::vector<WorkHistoryData>& logs);
// Plays per level, 1 to 5.
std::vector<int> ByLevel(const std::vector<WorkHistoryData>& logs);
// Chosen seals (ids above 0) with their plays, most first; a tie keeps the newest play's order.
std::vector<std::pair<int, int>> BySeal(const std::vector<WorkHistoryData>& logs);
// Works with their plays, most first; a tie keeps the newest play's order.
std::vector<std::pair<std::string, int>> ByWork(const std::vector<WorkHistoryData>& logs);
// The chart's full scale: 10, or the largest count above it.
int ScaleMax(const std::vector<int>& counts);
}  // namespace WorkHistorySummaryCounts

}  // namespace MyProject::WorkHistorySummary
