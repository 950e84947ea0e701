#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkCreateLength1Master;
class WorkCreateLength1PatternMaster;
}

// The load check of the ribbon-length rows: every task names patterns that exist, every pattern has from
// 2 ribbons to as many as the screen has spacings for (maxSliderCount), one sample length per ribbon and
// lengths from 1 to its ruler's length.
namespace MyProject::CreateLengthRows {

// MasterDataException naming the table and the row.
void Check(const std::string& taskTable, const std::vector<WorkCreateLength1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkCreateLength1PatternMaster>& patterns, int maxSliderCount);

}  // namespace MyProject::CreateLengthRows
