/*
 * Walks a kanji task table once and throws at the first row that a core asking one shared kanji in
 * several words could not use.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"

#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiCore {

void CheckSharedKanjiRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, size_t minWords, size_t maxWords) {
    // The common checks come first, so a row that breaks them is reported by them and not by the
    // tests below.
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string>& words = row.KanjiWords();
        // Both bounds are inclusive: with 2 and 4, rows of 2, 3 or 4 words pass.
        if (words.size() < minWords) throw MasterDataException(where + std::to_string(words.size()) + " words, fewer than " + std::to_string(minWords));
        if (words.size() > maxWords) throw MasterDataException(where + std::to_string(words.size()) + " words, more than " + std::to_string(maxWords));
        // Tests each word against each kanji. A plain byte search is enough for UTF-8, where one
        // character's bytes never match in the middle of another.
        for (const std::string& word : words)
            for (const std::string& kanji : row.Kanjis())
                if (word.find(kanji) == std::string::npos) throw MasterDataException(where + "word " + word + " does not hold " + kanji);
    }
}

}  // namespace MyProject::Kanji::KanjiCore
