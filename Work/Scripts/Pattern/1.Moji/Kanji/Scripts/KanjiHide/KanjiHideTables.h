#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkKanjiHide1PatternMaster;
}

namespace MyProject::Kanji::KanjiHide::KanjiHideTables {

// How many wrong kanji the hidden-kanji screen offers beside the right one.
constexpr int kWrongCount = 4;

// The wrong kanji of a row: the characters of IncorrectKanji other than the hidden one, each once.
std::vector<std::string> WrongKanjis(const WorkKanjiHide1PatternMaster& row);

// Once per work scene: the first row that does not hold up throws MasterDataException "<table>:
// pattern N: ...": an id given twice, a hidden kanji that is not one character, or fewer than
// kWrongCount wrong kanji (a button would stay blank).
void CheckHidePatternRows(const MasterTableObject<WorkKanjiHide1PatternMaster>& table, const std::string& name);

}  // namespace MyProject::Kanji::KanjiHide::KanjiHideTables
