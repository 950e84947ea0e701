#pragma once
#include <span>
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberAdditional1Datas.h"

namespace MyProject::NumberSelectTotalCount {

// A task row as the pair picker reads it: the totals and the left counts it allows.
struct PairRow {
    int taskId = 0;
    std::span<const int> totalCounts;
    std::span<const int> leftCounts;
};

// The pair of a task: both addends from 1 to largestAddend (each screen's own limit).
const NumberAdditional1Datas::Data& DrawPair(const PairRow& row, int largestAddend);

// Throws InvalidOperationException naming the table and task of the first row whose lists admit fewer
// than two pairs with both addends from 1 to largestAddend: the picker keeps the previous task's pair
// out, so such a row would fail on its second task. A table also needs every task id 1 to 50, which
// the review works replay.
void CheckPairRows(const std::string& path, const std::vector<PairRow>& rows, int largestAddend);

// The answer choices: answer with count others from lowest to highest at most distance from it,
// drawn at random, all shuffled. Fewer others when fewer are in range.
std::vector<int> Choices(int answer, int lowest, int highest, int distance, int count);

}  // namespace MyProject::NumberSelectTotalCount
