/*
 * Decides which words the puzzle's tasks may hold and whether a row of cards reads as the word.
 * Validate goes through the whole table and throws at the first bad word, so that setup can
 * scramble a word and give each card a face without checking again. Spells compares pieces by
 * content, which lets equal pieces stand in for each other.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzleRules.h"

#include <string_view>

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiWordPuzzleMaster/Master/Generated/Scripts/Runtime/WorkKanjiWordSortPuzzle1Master.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject::KanjiWordSortPuzzleRules {

void Validate(const MasterTableObject<WorkKanjiWordSortPuzzle1Master>& table, const std::string& tableName) {
    for (const WorkKanjiWordSortPuzzle1Master& row : table) {
        const std::string task = tableName + " task " + std::to_string(row.TaskId());
        if (row.KanjiWords().empty()) throw Platform::InvalidOperationException(task + ": no kanji words");
        for (const std::string& kanjiWord : row.KanjiWords()) {
            const std::string where = task + " word " + kanjiWord + ": ";
            // One character, or one character repeated: the cards could never start out of order.
            const std::vector<std::string_view> characters = Sorvel::Utf8Characters::Split(kanjiWord);
            if (!SortPuzzleUtils::HasAnotherOrder(characters)) throw Platform::InvalidOperationException(where + "has no order but its own to sort");
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
            if (!word) throw Platform::InvalidOperationException(where + "not in kanji_word");
            // Setup scrambles the characters but fills the card faces from the pieces by the same
            // index, so differing counts would leave cards without a piece.
            if (word->KanjiRubyDatas().size() != characters.size())
                throw Platform::InvalidOperationException(where + "has no card for each of its characters");
        }
    }
}

bool Spells(const std::vector<KanjiRubyData>& pieces, const std::vector<int>& shown) {
    // Also keeps pieces[place] below in range. The indexes in shown are not checked and must be
    // valid for pieces.
    if (shown.size() != pieces.size()) return false;
    for (size_t place = 0; place < shown.size(); ++place) {
        const KanjiRubyData& piece = pieces[static_cast<size_t>(shown[place])];
        // For pieces A, B, A, shown {2, 1, 0} passes just as {0, 1, 2} does, but only if both A
        // pieces have the same reading.
        if (piece.Kanji() != pieces[place].Kanji() || piece.Ruby() != pieces[place].Ruby()) return false;
    }
    return true;
}

}  // namespace MyProject::KanjiWordSortPuzzleRules
