/*
 * Picks the letter to turn over and a picture for it, and checks a task table for rows where that
 * pick could not work. Get narrows the row's letters, draws one of them and then looks for a
 * picture among those Holding returns. Validate tests letters against the same Holding filter, so
 * it covers what Get will do only when both are given the same length limits.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/Common/KatakanaTestUtils.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/Common/KatakanaNamePictures.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"

namespace MyProject::SelectIncorrectKatakana::KatakanaTestUtils {

bool IsAskable(const std::string& letter) {
    return !UsedCharacters::IsKatakanaYuWo(letter) && std::find(EXCLUDE_KATAKANAS.begin(), EXCLUDE_KATAKANAS.end(), letter) == EXCLUDE_KATAKANAS.end();
}

// Leaves ユ and ヲ in, unlike IsAskable, because the draw in Get passes over them. A row of アエユ
// gives アユ here, while IsAskable accepts only ア.
std::string Askable(const WorkKatakanaLevel3Master& row) {
    std::string out;
    for (const std::string& letter : KatakanaNamePictures::Letters(row))
        if (std::find(EXCLUDE_KATAKANAS.begin(), EXCLUDE_KATAKANAS.end(), letter) == EXCLUDE_KATAKANAS.end()) out += letter;
    return out;
}

std::vector<const CommonSpriteMaster*> Holding(const std::string& letter, int minLength, int maxLength) {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false, [&](const CommonSpriteMaster& picture) {
        // Counts the letters of the split name, not the bytes of a string, where one katakana
        // takes several. Both limits are inclusive.
        const int length = static_cast<int>(picture.KatakanaNameCharacters().size());
        return picture.IsKatakanaNameContains(letter) && length >= minLength && length <= maxLength;
    });
}

Data Get(const WorkKatakanaLevel3Master& row, int minLength, int maxLength, const std::string& where) {
    Data data;
    data.Katakanas = KatakanaNamePictures::Letters(row);
    data.Katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(Askable(row));
    data.Picture = UsedCommonSpriteManager::UnusedElementAtRandom(Holding(data.Katakana, minLength, maxLength));
    if (!data.Picture)
        throw Platform::InvalidOperationException(where + "no name of " + std::to_string(minLength) + " to " + std::to_string(maxLength) + " letters holds " + data.Katakana);
    data.KatakanaNames = data.Picture->KatakanaNameCharacters();
    // The index counts in the same split list that is returned, so callers can use it on
    // KatakanaNames directly. For カ in カタカナ it is 0, although the letter stands at 2 as well.
    data.KatakanaIndex = CharacterIncorrectTurn::FirstIndexOf(data.KatakanaNames, data.Katakana);
    return data;
}

void Validate(const Table& table, const std::string& tableName, int minLength, int maxLength) {
    // The closing true demands a fitting name for every askable letter, since Get draws one letter
    // and throws rather than trying another.
    KatakanaNamePictures::Validate(
        table, tableName, &IsAskable, [=](const std::string& letter) { return !Holding(letter, minLength, maxLength).empty(); }, true);
}

}  // namespace MyProject::SelectIncorrectKatakana::KatakanaTestUtils
