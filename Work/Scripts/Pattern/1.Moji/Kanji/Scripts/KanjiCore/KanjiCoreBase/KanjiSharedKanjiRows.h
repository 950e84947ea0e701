#pragma once
#include <cstddef>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

namespace MyProject::Kanji::KanjiCore {

// The load check of a task table for a core that draws one kanji of a row and asks it in every word of
// the row: the mission rows' checks, then every row has minWords to maxWords words and every word holds
// every kanji of its row (any may be drawn). MasterDataException "<table>: task N: ..." for the first row
// that does not hold up.
void CheckSharedKanjiRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, size_t minWords, size_t maxWords);

}  // namespace MyProject::Kanji::KanjiCore
