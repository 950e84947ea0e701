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

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<const Pattern*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task, const std::string& where) {
    const std::vector<std::string> words = KanjiGridMazeRows::TaskKanjis(task);
    std::vector<const Pattern*> rows;
    for (const Pattern& row : patterns) {
        const bool asked = std::find(words.begin(), words.end(), row.KanjiWord()) != words.end();
        const bool seen = std::any_of(rows.begin(), rows.end(), [&](const Pattern* r) { return r->KanjiWord() == row.KanjiWord(); });
        if (asked && !seen) rows.push_back(&row);
    }
    for (const std::string& word : words)
        if (std::none_of(rows.begin(), rows.end(), [&](const Pattern* r) { return r->KanjiWord() == word; }))
            throw Platform::InvalidOperationException(where + "no pattern row for " + word);
    return rows;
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
            if (CharacterCount(row->KanjiWord()) > kMaxWordCharacters)
                throw Platform::InvalidOperationException(where + name + "is longer than six characters");
            const auto& pieces = word->KanjiRubyDatas();
            for (const KanjiRubyData& piece : pieces)
                if (CharacterCount(piece.Ruby().value_or("")) > kMaxRubyCharacters)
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
