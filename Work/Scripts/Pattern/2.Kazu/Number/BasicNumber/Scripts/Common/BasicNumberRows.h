#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkNumberBasicNumber3Master;
}

// The load check of the family's task rows: a box-counting row must allow a start count and a different
// target, both from 1 to maxCount (what the box may hold), and name a voice for every target it asks.
namespace MyProject::BasicNumberRows {

// MasterDataException naming the table and the row.
void Check(const std::string& table, const std::vector<WorkNumberBasicNumber3Master>& rows, int maxCount, int targetVoices);

}  // namespace MyProject::BasicNumberRows
