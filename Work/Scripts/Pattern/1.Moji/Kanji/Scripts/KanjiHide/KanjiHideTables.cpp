/*
 * Two steps over the hidden-kanji pattern rows: one cuts a row's wrong kanji down to the usable
 * ones, the other walks the table and throws at the first row that fails. The check counts through
 * the same filter, so a row passes by what can really be offered and not by the length of its
 * text. Neither keeps state between calls.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHideTables.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::Kanji::KanjiHide::KanjiHideTables {

std::vector<std::string> WrongKanjis(const WorkKanjiHide1PatternMaster& row) {
    // Filled in order of first appearance: hidden 木 with the text "本林本木" gives 本, 林.
    std::vector<std::string> out;
    for (const std::string& kanji : Sorvel::StringExtensionMethods::SplitByOneCharacter(row.IncorrectKanji()))
        if (kanji != row.SampleKanji() && std::find(out.begin(), out.end(), kanji) == out.end()) out.push_back(kanji);
    return out;
}

void CheckHidePatternRows(const MasterTableObject<WorkKanjiHide1PatternMaster>& table, const std::string& name) {
    std::set<int> ids;
    for (const WorkKanjiHide1PatternMaster& row : table) {
        const std::string where = name + ": pattern " + std::to_string(row.PatternId()) + ": ";
        if (!ids.insert(row.PatternId()).second) throw MasterDataException(where + "given twice");
        if (Sorvel::StringExtensionMethods::SplitByOneCharacter(row.SampleKanji()).size() != 1)
            throw MasterDataException(where + "the hidden kanji \"" + row.SampleKanji() + "\" is not one character");
        // Hidden 木 with "本林森本木" has five characters but only three wrong kanji, so the row fails
        // against the four needed.
        const size_t wrongs = WrongKanjis(row).size();
        if (wrongs < static_cast<size_t>(kWrongCount))
            throw MasterDataException(where + std::to_string(wrongs) + " wrong kanji besides " + row.SampleKanji() + ", " + std::to_string(kWrongCount) +
                                      " needed");
    }
}

}  // namespace MyProject::Kanji::KanjiHide::KanjiHideTables
