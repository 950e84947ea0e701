#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

// The task rows of the kanji-combining work: kanji made of two parts, with pools of wrong kanji.
namespace MyProject::Kanji::KanjiAdd::KanjiAddRows {

// Refuses, naming table and task, a row without a kanji, without exactly two parts of one character
// each, without a pool of wrong kanji, or with a pool that holds no kanji besides a right one and the
// parts (its task would show the answer alone).
void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

// The wrong kanji a pool offers beside the right kanji: its characters, less the kanji, the parts and
// repeats, so no two buttons read alike.
std::vector<std::string> WrongKanjis(const std::string& pool, const std::string& kanji, const std::vector<std::string>& parts);

}  // namespace MyProject::Kanji::KanjiAdd::KanjiAddRows
