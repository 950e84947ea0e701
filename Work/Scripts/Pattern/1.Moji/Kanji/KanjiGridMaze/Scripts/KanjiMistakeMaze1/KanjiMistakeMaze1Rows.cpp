/*
 * Chooses the pattern rows a task can use, rewrites a word with one kanji swapped for a wrong one,
 * and checks the tables before play. Validate leaves the walk over the tasks to
 * KanjiWordMaze::CheckTasks and gives it two callbacks: CandidatesOf for the rows of one task, and
 * a check of a single row. The functions keep no state between calls.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Rows.h"

#include <algorithm>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject::KanjiMistakeMaze1Rows {

using Pattern = WorkKanjiMistakeMaze1PatternMaster;

std::vector<const Pattern*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    return KanjiGridMazeRows::FirstRowOfEachWord(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
}

std::vector<KanjiRubyData> Miswritten(std::vector<KanjiRubyData> pieces, const std::string& kanji, const std::string& wrongKanji) {
    const auto piece = KanjiWordMaze::FirstPieceOf(pieces, kanji);
    // The new piece takes its reading from the old one it replaces, so 学/がく 校/こう with 校 miswritten
    // as 交 becomes 学/がく 交/こう. Without a piece of that kanji the word comes back unchanged.
    if (piece != pieces.end()) *piece = KanjiRubyData(wrongKanji, piece->Ruby());
    return pieces;
}

void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids) {
    KanjiWordMaze::CheckTasks<Pattern>(
        table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const std::string& where) { return CandidatesOf(patterns, task, where); },
        [](const Pattern& row, const std::string& where) {
            const std::string name = "pattern " + row.KanjiWord() + " ";
            KanjiWordMaze::CheckedPiece(KanjiWordMaze::CheckedWord(row.KanjiWord(), where), row.Kanji(), where);
            const auto& wrong = row.IncorrectKanjis();
            if (wrong.empty()) throw Platform::InvalidOperationException(where + name + "has no wrong kanji");
            // Swapping a kanji for itself would leave the word right, so a wrong cell would look
            // like one on the road.
            if (std::find(wrong.begin(), wrong.end(), row.Kanji()) != wrong.end())
                throw Platform::InvalidOperationException(where + name + "lists its kanji " + row.Kanji() + " as wrong");
        });
}

}  // namespace MyProject::KanjiMistakeMaze1Rows
