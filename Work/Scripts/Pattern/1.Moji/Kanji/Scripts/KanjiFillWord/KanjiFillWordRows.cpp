/*
 * Resolves the words of a task row to their master rows and picks out kanji pieces. CheckWords
 * runs each word through WordRow, so a missing row and a word without kanji both end in Fail, with
 * the table name and task id in the message.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiFillWord/KanjiFillWordRows.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"

namespace MyProject::Kanji::KanjiFillWordRows {

namespace {

// Never returns, which lets WordRow dereference its pointer right after the check.
[[noreturn]] void Fail(const std::string& name, const WorkKanjiMissionMaster& row, const std::string& fault) {
    throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
}

}  // namespace

const KanjiWordMaster& WordRow(const std::string& name, const WorkKanjiMissionMaster& row, const std::string& word) {
    const KanjiWordMaster* found = KanjiWordMasterTable::FindByKanjiWord(word);
    // A row without pieces is refused like a missing one, so callers can rely on at least one
    // piece.
    if (!found || found->KanjiRubyDatas().empty()) Fail(name, row, word + " has no kanji_word row");
    return *found;
}

void CheckWords(const std::string& name, const WorkKanjiMissionMaster& row) {
    if (row.KanjiWords().empty()) Fail(name, row, "no word");
    for (const std::string& word : row.KanjiWords()) {
        const auto& pieces = WordRow(name, row, word).KanjiRubyDatas();
        if (std::none_of(pieces.begin(), pieces.end(), IsKanji)) Fail(name, row, word + " holds no kanji");
    }
}

bool IsKanji(const KanjiRubyData& piece) { return KatakanaUtils::IsNotHiraganaOrKatakana(piece.Kanji()); }

// Walks the word's own pieces, so the result is ascending and a repeated piece gives each of its
// places: pieces A, B, A searched for A give 0 and 2. No match gives an empty list.
std::vector<int> PlacesOf(const KanjiWordMaster& word, const std::vector<KanjiRubyData>& pieces) {
    std::vector<int> places;
    const auto& all = word.KanjiRubyDatas();
    for (size_t k = 0; k < all.size(); ++k)
        if (std::find(pieces.begin(), pieces.end(), all[k]) != pieces.end()) places.push_back(static_cast<int>(k));
    return places;
}

}  // namespace MyProject::Kanji::KanjiFillWordRows
