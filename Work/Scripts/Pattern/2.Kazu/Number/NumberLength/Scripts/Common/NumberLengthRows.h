#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class HowToCountTypeNumberMaster;
}

// The load check of the length rows of both families (ribbons from mark 0, ribbons that may start
// anywhere): each variant's ribbon counts, answer and difference ranges, and a counter reading for every
// length a title names.
namespace MyProject::NumberLengthRows {

enum class Family { Fixed, Shiftable };

// One task row of either family as the check reads it.
struct Task {
    int taskId = 0;
    int units = 0;  // the ruler's units: MaxValue or MaxLimit
    std::vector<int> correctValues;
    int sliderCount = 0;
};

template <class Row, class Units>
std::vector<Task> TasksOf(const std::vector<Row>& rows, Units units) {
    std::vector<Task> out;
    out.reserve(rows.size());
    for (const Row& row : rows) out.push_back({row.TaskId(), (row.*units)(), row.CorrectValues(), row.SliderCount()});
    return out;
}

// Whether a title of that family and variant names the length in units (and so needs its reading).
bool NamesLength(Family family, int variant);

// MasterDataException naming the work, the table and the row. colorCount: the colours the screen draws
// ribbons from; counters: the counter readings (HowToCountTypeNumberMasterTable::All()).
void Check(const std::string& work, const std::string& table, Family family, int variant, std::span<const Task> tasks, int colorCount,
           std::span<const HowToCountTypeNumberMaster> counters);

}  // namespace MyProject::NumberLengthRows
