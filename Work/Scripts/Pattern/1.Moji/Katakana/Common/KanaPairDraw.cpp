/*
 * Draws one right kana and several wrong ones from a katakana task row, in katakana or in
 * hiragana. FromTask reads the wanted script from the work row, takes a checked row from TaskRow,
 * splits it with Characters and hands the list to FromRow. FromRow picks the right kana and lets
 * Others draw the rest.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include <limits>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::KanaPairDraw {

std::vector<std::string> Characters(const WorkKatakanaLevel3Master& row) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Katakanas()); }

const WorkKatakanaLevel3Master& TaskRow(const WorkMixPatternSetupData& setupData, size_t minCount, size_t maxCount) {
    return KanaTaskTable::FindTaskRow<WorkKatakanaLevel3Master>(
        setupData, [minCount, maxCount](const WorkKatakanaLevel3MasterTableObject& rows, const std::string& name) {
            for (const WorkKatakanaLevel3Master& row : rows) {
                const size_t count = Characters(row).size();
                // Both ends are allowed: with 4 and 6, rows of 3 or 7 katakana throw.
                if (count < minCount || count > maxCount)
                    throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + std::to_string(count) + " katakana, not " +
                                              std::to_string(minCount) + " to " + std::to_string(maxCount));
            }
        });
}

std::vector<std::string> Others(const std::vector<std::string>& pool, const std::string& correct, int otherCount) {
    std::vector<std::string> others;
    // Dropping each copy of correct before the draw keeps the right kana out of the wrong ones, so
    // pool and correct must be in the same script.
    for (const std::string& kana : pool)
        if (kana != correct) others.push_back(kana);
    return Sorvel::EnumerableExtensionMethods::RandomElements(others, otherCount);
}

Draw FromRow(const std::vector<std::string>& katakanas, bool toHiragana, int otherCount) {
    const std::vector<std::string> pool = toHiragana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(katakanas) : katakanas;
    // The pick is made on the katakana even for a hiragana answer, so UsedCharacters sees a kana
    // in one form whichever script is shown. From アイウ with イ picked and toHiragana set, correct is
    // い and the others come from あ and う.
    const std::string picked = UsedCharacters::UnusedElementAtRandom(katakanas);
    std::string correct = toHiragana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(picked) : picked;
    std::vector<std::string> others = Others(pool, correct, otherCount);
    return {std::move(correct), std::move(others), !toHiragana};
}

Draw FromTask(const WorkMixPatternSetupData& setupData, int otherCount) {
    // Any "answer" other than "katakana" gives a hiragana draw.
    const bool isKatakana = setupData.Row().Is("answer", "katakana");
    // The extra one is the right kana itself: three others need a row of four. The largest size_t
    // leaves the row without an upper limit.
    const WorkKatakanaLevel3Master& row = TaskRow(setupData, static_cast<size_t>(otherCount) + 1, std::numeric_limits<size_t>::max());
    return FromRow(Characters(row), !isKatakana, otherCount);
}

}  // namespace MyProject::KanaPairDraw
