/*
 * Checks the task table of a two-part kanji puzzle and works out the wrong choices to offer beside
 * the right kanji. CheckRows walks the table and throws at the first fault, so several bad rows
 * come to light one run at a time. It puts each pool through WrongKanjis itself, so a pool passes
 * only if that function leaves something to show.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAddRows.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::Kanji::KanjiAdd::KanjiAddRows {

namespace {
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw MasterDataException(where + ": " + what); }
bool IsOneCharacter(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text).size() == 1; }
}  // namespace

// Keeps the pool's order. With kanji 明 and parts 日 and 月, the pool 明林日森林 gives 林 and 森, while 明日月
// gives an empty list.
std::vector<std::string> WrongKanjis(const std::string& pool, const std::string& kanji, const std::vector<std::string>& parts) {
    std::vector<std::string> wrongs;
    for (const std::string& c : Sorvel::StringExtensionMethods::SplitByOneCharacter(pool))
        if (c != kanji && std::find(parts.begin(), parts.end(), c) == parts.end() && std::find(wrongs.begin(), wrongs.end(), c) == wrongs.end())
            wrongs.push_back(c);
    return wrongs;
}

void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    std::set<int> seen;
    for (const WorkKanjiMissionMaster& row : table) {
        const std::string where = name + ": task " + std::to_string(row.TaskId());
        if (!seen.insert(row.TaskId()).second) Fail(where, "a second row of the task");
        if (row.Kanjis().empty()) Fail(where, "no kanji");
        // The size test comes first so that the indexing after it never reaches past a shorter
        // list.
        if (row.KanjiWords().size() != 2 || !IsOneCharacter(row.KanjiWords()[0]) || !IsOneCharacter(row.KanjiWords()[1]))
            Fail(where, "the parts are not two kanji");
        if (row.IncorrectKanjis().empty()) Fail(where, "no wrong kanji");
        for (const std::string& kanji : row.Kanjis()) {
            if (!IsOneCharacter(kanji)) Fail(where, "kanji " + kanji + " is not one character");
            // Each pool is tried with each kanji of the row, since it can leave something for one
            // kanji and nothing for another.
            for (const std::string& pool : row.IncorrectKanjis())
                if (WrongKanjis(pool, kanji, row.KanjiWords()).empty()) Fail(where, "pool " + pool + " offers nothing beside " + kanji);
        }
    }
}

}  // namespace MyProject::Kanji::KanjiAdd::KanjiAddRows
