#pragma once
#include <set>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkKanjiMulti1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

// The tables of the multi-kanji works, checked once per work scene: the first row that does not hold
// up throws MasterDataException "<table>: pattern N: ..." (or "task N").
namespace MyProject::Kanji::KanjiMulti::KanjiMultiTables {

// Every word has a kanji_word row and holds its first two kanji, which are two different characters:
// the wrong word exchanges them, so with fewer there would be no wrong word to offer.
void CheckPatternRows(const MasterTableObject<WorkKanjiMulti1PatternMaster>& table, const std::string& name);
// Every task names some patterns, each a row of the pattern table.
void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                   const MasterTableObject<WorkKanjiMulti1PatternMaster>& patterns);
// The same over the pattern ids of any pattern table.
void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name, const std::set<int>& patternIds);

// The word with the first occurrences of its first two kanji exchanged.
std::string SwappedWord(const WorkKanjiMulti1PatternMaster& pattern);

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMultiTables
