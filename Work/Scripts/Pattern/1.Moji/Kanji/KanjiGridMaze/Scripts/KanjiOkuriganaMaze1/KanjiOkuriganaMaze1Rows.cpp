/*
 * Chooses the candidate rows of a task, splits a shown word into pieces without readings, and
 * checks the tables. Validate gets its rows through the same CandidatesOf that the controller
 * calls at setup, so the check and the maze work from the same selection.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiOkuriganaMaze1/KanjiOkuriganaMaze1Rows.h"

#include <algorithm>
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject::KanjiOkuriganaMaze1Rows {

using Pattern = WorkKanjiOkuriganaMaze1PatternMaster;

std::vector<const Pattern*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    return KanjiGridMazeRows::FirstRowOfEachWord(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
}

std::vector<KanjiRubyData> Unread(const std::string& shown) {
    std::vector<KanjiRubyData> pieces;
    // The split goes by character, not by byte, since one kana or kanji takes several bytes in
    // UTF-8. 食べる gives three pieces, 食, べ and る, each with an empty reading.
    for (const std::string& character : MasterText::Characters(shown)) pieces.emplace_back(character, std::string());
    return pieces;
}

void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids) {
    KanjiWordMaze::CheckTasks<Pattern>(
        table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const std::string& where) { return CandidatesOf(patterns, task, where); },
        [](const Pattern& row, const std::string& where) {
            // The name already starts with where, so the messages below must not add it again.
            const std::string name = where + "pattern " + row.KanjiWord() + " ";
            KanjiWordMaze::CheckedWord(row.KanjiWord(), where);
            const auto& wrong = row.IncorrectKanjiWords();
            // MazeCell::Setup draws from this list for a cell off the road and would have only its
            // fallback text to show.
            if (wrong.empty()) throw Platform::InvalidOperationException(name + "has no wrong form");
            for (const std::string& form : wrong) {
                // A right word off the road could not be told from the road.
                if (form == row.KanjiWord()) throw Platform::InvalidOperationException(name + "lists itself as wrong");
                // CheckedWord above is given only the right word, so the length of each wrong form
                // needs its own check. One long form is enough to refuse the row, because the
                // random draw can pick it.
                if (!KanjiGridMazeRows::FitsACell(form))
                    throw Platform::InvalidOperationException(name + "wrong form " + form + " is longer than six characters");
            }
        });
}

}  // namespace MyProject::KanjiOkuriganaMaze1Rows
