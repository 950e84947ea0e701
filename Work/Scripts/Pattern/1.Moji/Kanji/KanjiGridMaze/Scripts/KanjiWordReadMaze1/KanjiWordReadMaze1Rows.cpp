/*
 * Picks the pattern rows a task may use, puts a wrong reading into a word, and checks the tables
 * for both. Validate takes its rows from CandidatesOf, as the controller does, so the rows that
 * can be drawn are the ones checked.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordReadMaze1/KanjiWordReadMaze1Rows.h"

#include <algorithm>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject::KanjiWordReadMaze1Rows {

using Pattern = WorkKanjiWordReadMaze1PatternMaster;

std::vector<const Pattern*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    return KanjiGridMazeRows::RowsOf(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
}

// Changes only the first piece with the kanji, in its own copy; a later piece with the same kanji
// keeps its reading. If none matches, the pieces come back unchanged.
std::vector<KanjiRubyData> Misread(std::vector<KanjiRubyData> pieces, const std::string& kanji, const std::string& wrongRuby) {
    const auto piece = KanjiWordMaze::FirstPieceOf(pieces, kanji);
    if (piece != pieces.end()) piece->SetRuby(wrongRuby);
    return pieces;
}

void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids) {
    KanjiWordMaze::CheckTasks<Pattern>(
        table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const std::string& where) { return CandidatesOf(patterns, task, where); },
        [](const Pattern& row, const std::string& where) {
            const std::string name = where + "pattern " + row.KanjiWord() + " ";
            const std::string own =
                KanjiWordMaze::CheckedPiece(KanjiWordMaze::CheckedWord(row.KanjiWord(), where), row.Kanji(), where).Ruby().value_or("");
            const auto& wrong = row.IncorrectRubies();
            // Each listed reading has to fit, since the draw may take any that differs from the
            // true one.
            for (const std::string& ruby : wrong)
                if (!KanjiGridMazeRows::FitsARuby(ruby))
                    throw Platform::InvalidOperationException(name + "wrong reading " + ruby + " is over three kana");
            // With the own reading やま, a list of just やま is refused, while やま and さん pass because
            // さん is left to draw. An empty list is refused too, as none_of is true for it.
            if (std::none_of(wrong.begin(), wrong.end(), [&](const std::string& ruby) { return ruby != own; }))
                throw Platform::InvalidOperationException(name + "has no wrong reading of " + row.Kanji() + " but its own " + own);
        });
}

}  // namespace MyProject::KanjiWordReadMaze1Rows
