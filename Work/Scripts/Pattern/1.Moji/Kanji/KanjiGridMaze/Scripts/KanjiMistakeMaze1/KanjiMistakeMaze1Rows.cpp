#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Rows.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/Frame/GridMazeWorkFrame.h"

namespace MyProject::KanjiMistakeMaze1Rows {

namespace {

using Pattern = WorkKanjiMistakeMaze1PatternMaster;

// The word table holds six readings a word and the ruby markup takes three kana at most.
constexpr size_t kMaxWordCharacters = 6;
constexpr size_t kMaxRubyCharacters = 3;

}  // namespace

std::vector<const Pattern*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    return KanjiGridMazeRows::FirstRowOfEachWord(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
}

std::vector<KanjiRubyData> Miswritten(std::vector<KanjiRubyData> pieces, const std::string& kanji, const std::string& wrongKanji) {
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const KanjiRubyData& p) { return p.Kanji() == kanji; });
    if (piece != pieces.end()) *piece = KanjiRubyData(wrongKanji, piece->Ruby());
    return pieces;
}

void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids&,
                                                               const std::string& where) {
        const std::vector<const Pattern*> rows = CandidatesOf(patterns, task, where);
        // The road draws its rows at once and every other cell takes a different one.
        const auto cells = static_cast<size_t>(task.Column() * task.Row());
        if (rows.size() < cells)
            throw Platform::InvalidOperationException(where + std::to_string(rows.size()) + " word rows for " + std::to_string(cells) + " cells");
        for (const Pattern* row : rows) {
            const std::string name = "pattern " + row->KanjiWord() + " ";
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(row->KanjiWord());
            if (!word) throw Platform::InvalidOperationException(where + name + "has no word row");
            if (KanjiGridMazeRows::CharacterCount(row->KanjiWord()) > kMaxWordCharacters)
                throw Platform::InvalidOperationException(where + name + "is longer than six characters");
            const auto& pieces = word->KanjiRubyDatas();
            for (const KanjiRubyData& piece : pieces)
                if (KanjiGridMazeRows::CharacterCount(piece.Ruby().value_or("")) > kMaxRubyCharacters)
                    throw Platform::InvalidOperationException(where + name + "reads " + piece.Ruby().value_or("") + ", over three kana");
            if (std::none_of(pieces.begin(), pieces.end(), [&](const KanjiRubyData& p) { return p.Kanji() == row->Kanji(); }))
                throw Platform::InvalidOperationException(where + name + "does not hold " + row->Kanji());
            const auto& wrong = row->IncorrectKanjis();
            if (wrong.empty()) throw Platform::InvalidOperationException(where + name + "has no wrong kanji");
            if (std::find(wrong.begin(), wrong.end(), row->Kanji()) != wrong.end())
                throw Platform::InvalidOperationException(where + name + "lists its kanji " + row->Kanji() + " as wrong");
        }
    });
}

}  // namespace MyProject::KanjiMistakeMaze1Rows
