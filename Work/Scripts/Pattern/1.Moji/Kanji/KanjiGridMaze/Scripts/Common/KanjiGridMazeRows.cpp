/*
 * Looks up and checks the table rows a kanji maze is built from. The checks that throw put the
 * caller's where text in front of the message, so the error tells which table and task it came
 * from if the caller names them there. The lookups return references to the rows found, not
 * copies.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::KanjiGridMazeRows {

// Repeats are dropped by a search through those already kept, so 山, 川, 山 gives 山, 川.
std::vector<std::string> TaskKanjis(const WorkTaskMazeCharactersMaster& task) {
    std::vector<std::string> kanjis;
    for (const std::string& kanji : task.Characters())
        if (std::find(kanjis.begin(), kanjis.end(), kanji) == kanjis.end()) kanjis.push_back(kanji);
    return kanjis;
}

const KanjiVoiceMaster& VoiceOf(const std::string& kanji, const std::string& ruby, const std::string& where) {
    const KanjiVoiceMaster* row = KanjiVoiceMasterExtensionMethods::FindByKanjiAndRuby(KanjiVoiceMasterTable::All(), kanji, ruby);
    if (!row) throw Platform::InvalidOperationException(where + "no voice for " + kanji + " read " + ruby);
    return *row;
}

// Counts characters, not bytes: six kanji of three UTF-8 bytes each are 18 bytes long and still
// fit.
bool FitsACell(const std::string& word) { return Sorvel::Utf8Characters::Count(word) <= kMaxWordCharacters; }

bool FitsARuby(const std::string& ruby) { return Sorvel::Utf8Characters::Count(ruby) <= 3; }

// Having more rows than cells is fine. A maze of 4 columns and 3 rows needs 12, so 11 rows throw
// and 12 pass.
void CheckFillsCells(size_t rows, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    const auto cells = static_cast<size_t>(task.Column() * task.Row());
    if (rows < cells) throw Platform::InvalidOperationException(where + std::to_string(rows) + " word rows for " + std::to_string(cells) + " cells");
}

const KanjiWordMaster& WordWithPicture(const std::string& kanjiWord, const std::string& where) {
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    if (!word) throw Platform::InvalidOperationException(where + "pattern " + kanjiWord + " has no word row");
    // A missing path and an empty one are both refused; HasSpritePath is asked first, so the path
    // is read only when there is one.
    if (!word->HasSpritePath() || word->SpritePath().empty()) throw Platform::InvalidOperationException(where + "pattern " + kanjiWord + " has no picture");
    return *word;
}

}  // namespace MyProject::KanjiGridMazeRows
