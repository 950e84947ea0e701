/*
 * Splits a task row into its letters, filters pictures by katakana name and checks letter tables
 * before they are played. The filters keep the order of the pool and return new lists of the same
 * pointers, with an empty list for no match. Which letters may be asked and what counts as a
 * fitting picture come in as functions, so works with different rules share the same check and the
 * same draw loop.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/Common/KatakanaNamePictures.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::KatakanaNamePictures {

std::vector<std::string> Letters(const WorkKatakanaLevel3Master& row) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Katakanas()); }

Pictures KatakanaNameStartsWith(const Pictures& pool, const std::string& katakana) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pool)
        if (picture->IsKatakanaNameStartsWith(katakana)) out.push_back(picture);
    return out;
}

Pictures KatakanaNameContains(const Pictures& pool, const std::string& katakana) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pool)
        if (picture->IsKatakanaNameContains(katakana)) out.push_back(picture);
    return out;
}

// The fallback is all or nothing: names that merely hold the letter are used only when none begins
// with it. For ア, a pool of アイス and ドア gives アイス alone, and a pool of ドア gives ドア.
Pictures BeginsOrContains(const Pictures& pool, const std::string& katakana) {
    Pictures starting = KatakanaNameStartsWith(pool, katakana);
    return starting.empty() ? KatakanaNameContains(pool, katakana) : starting;
}

// Returns null when no name in the pool begins with or holds the letter, which DrawUntilPicture
// takes as a sign to draw again when this serves as its pick. The empty case is settled before the
// used-picture manager is asked.
const CommonSpriteMaster* FreshBeginsOrContains(const Pictures& pool, const std::string& katakana) {
    const Pictures candidates = BeginsOrContains(pool, katakana);
    return candidates.empty() ? nullptr : UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
}

// Throws at the first bad row, naming the table and task. With everyAskable each askable letter
// needs a fitting picture, as a work that keeps its first drawn letter requires; without it one
// such letter per row is enough, which suits a work that draws again.
void Validate(const Table& table, const std::string& tableName, const LetterTest& askable, const LetterTest& fits, bool everyAskable) {
    for (const WorkKatakanaLevel3Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string> letters = Letters(row);
        if (letters.empty()) throw Platform::InvalidOperationException(where + "no katakana");
        std::vector<std::string> asked;
        for (const std::string& letter : letters) {
            // Tested before askable, so that function sees only katakana, and a stray character
            // fails the row even if it would never be asked.
            if (!KatakanaUtils::IsKatakana(letter)) throw Platform::InvalidOperationException(where + letter + " is no katakana");
            if (askable(letter)) asked.push_back(letter);
        }
        // The draw would pass over every letter for ever.
        if (asked.empty()) throw Platform::InvalidOperationException(where + "no letter that can be asked in " + row.Katakanas());
        // Letters that cannot be asked are not tested for a picture. If a row asks ア and イ and
        // only ア fits, it throws here but passes the branch below.
        if (everyAskable) {
            for (const std::string& letter : asked)
                if (!fits(letter)) throw Platform::InvalidOperationException(where + "no picture for " + letter);
        } else if (std::none_of(asked.begin(), asked.end(), fits)) {
            throw Platform::InvalidOperationException(where + "no picture for any letter of " + row.Katakanas());
        }
    }
}

// Draws letters until pick returns a picture, and gives back the two together. A letter whose pick
// is null is simply passed over, yet it still counts as drawn for the no-repeat draw.
std::pair<std::string, const CommonSpriteMaster*> DrawUntilPicture(const std::vector<std::string>& letters, const std::function<std::string()>& draw,
                                                                   const std::function<const CommonSpriteMaster*(const std::string&)>& pick,
                                                                   const std::string& where) {
    // The no-repeat draw hands out every letter before it repeats one, so twice the letters are enough.
    const size_t tries = 2 * letters.size();
    // A round of the draw may be partly used up at the start. With three letters and one left in
    // the round, that one and the next full round take four draws, within the six allowed. With no
    // letters the loop is skipped and the throw below follows at once.
    for (size_t i = 0; i < tries; ++i) {
        std::string letter = draw();
        if (const CommonSpriteMaster* picture = pick(letter)) return {std::move(letter), picture};
    }
    throw Platform::InvalidOperationException(where + "no letter of " + Sorvel::StringExtensionMethods::ConcatWith(letters) + " found a picture in " +
                                              std::to_string(tries) + " draws");
}

}  // namespace MyProject::KatakanaNamePictures
