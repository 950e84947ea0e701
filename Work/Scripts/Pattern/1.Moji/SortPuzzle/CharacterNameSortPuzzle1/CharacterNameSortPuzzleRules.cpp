/*
 * Decides which pictures can be sorted, checks task rows against the limits and makes the starting
 * order of the cards. Validate asks the same Candidates that the controller draws from, so a row
 * that passes has a picture to draw. Scramble expects a name from that list, one known to have
 * another order.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzleRules.h"

#include <algorithm>
#include <string_view>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject::CharacterNameSortPuzzleRules {

namespace {
// Small kana and the long-vowel mark lean on the kana before them: a card of their own reads wrong.
bool IsLeaning(const std::string& kana) {
    // Kept as strings, since a kana takes several bytes in UTF-8 and cannot be matched as one
    // char.
    static constexpr std::string_view kLeaning[] = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ",
                                                    "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ー"};
    return std::find(std::begin(kLeaning), std::end(kLeaning), kana) != std::end(kLeaning);
}
}  // namespace

std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, int length) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        // The katakana name is tested before it is read below; for hiragana its absence does not
        // matter.
        if (picture->IsIndependent() || (isKatakana && !picture->HasKatakanaName())) continue;
        const std::vector<std::string>& name = picture->GetNameCharacters(isKatakana);
        if (static_cast<int>(name.size()) != length || std::any_of(name.begin(), name.end(), IsLeaning)) continue;
        if (!SortPuzzleUtils::HasAnotherOrder(name)) continue;
        out.push_back(picture);
    }
    return out;
}

void Validate(std::span<const TaskRow> rows, const std::string& tableName) {
    for (const TaskRow& row : rows) {
        const std::string where = tableName + " task " + std::to_string(row.taskId) + ": ";
        if (row.mojiType != kHiragana && row.mojiType != kKatakana)
            throw Platform::InvalidOperationException(where + "script " + std::to_string(row.mojiType) + " is neither hiragana nor katakana");
        // One kana has no order to sort; more than the row holds would run off the screen.
        if (row.nameLength < kMinNameLength || row.nameLength > kMaxNameLength)
            throw Platform::InvalidOperationException(where + "a name of " + std::to_string(row.nameLength) + " kana does not fit the card row");
        // Searched last, when script and length are known to be within limits.
        if (Candidates(row.mojiType == kKatakana, row.nameLength).empty())
            throw Platform::InvalidOperationException(where + "no picture has a name of " + std::to_string(row.nameLength) + " kana to sort");
    }
}

std::vector<int> Scramble(const std::vector<std::string>& name, bool isEasy) {
    if (!isEasy) return SortPuzzleUtils::ShuffleAllDistinctSafe(name);
    // Up to three kana, the swap may take in the first one too.
    if (name.size() <= 3) return SortPuzzleUtils::ShuffleOneDistinctSafe(name);
    // Keep the first kana: scramble the rest, unless the rest is one repeated kana.
    const std::vector<std::string> tail(name.begin() + 1, name.end());
    // In a name such as ばななな the tail reads the same in any order, so the swap has to involve the
    // first kana.
    if (!SortPuzzleUtils::HasAnotherOrder(tail)) return SortPuzzleUtils::ShuffleOneDistinctSafe(name);
    std::vector<int> order{0};
    // Tail index j is name index j + 1. For a name of four, a tail order of {1, 0, 2} gives {0, 2,
    // 1, 3}: the first kana stays and the next two change places.
    for (int index : SortPuzzleUtils::ShuffleOneDistinctSafe(tail)) order.push_back(index + 1);
    return order;
}

}  // namespace MyProject::CharacterNameSortPuzzleRules
