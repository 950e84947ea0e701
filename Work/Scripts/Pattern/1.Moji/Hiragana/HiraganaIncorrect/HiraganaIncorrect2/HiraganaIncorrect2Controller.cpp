/*
 * Picks one kana and two pictures whose names hold it, then leaves the task to the two-picture
 * wrong-kana core. SetupAsync draws from a narrow list first, category pictures with a name within
 * the row's length limits, and turns to the wide list when that gives fewer than two. Validate
 * tests just the wide list, as that is the one the draw falls back on.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect2/HiraganaIncorrect2Controller.h"

#include <vector>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"

namespace MyProject::HiraganaIncorrect2 {

PLATFORM_REGISTER_COMPONENT(HiraganaIncorrect2Controller, HiraganaIncorrect2Controller);

void HiraganaIncorrect2Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkIncorrectHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        HiraganaIncorrectPictures::CheckKana(row.Hiraganas(), where);
        for (const std::string& kana : row.Hiraganas())
            if (HiraganaIncorrectPictures::Eligible(kana).size() < 2)
                throw Platform::InvalidOperationException(where + "fewer than two pictures' names hold " + kana);
    }
}

Platform::Task<> HiraganaIncorrect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int minLength = setupData.Row().Int("min_name_length"), maxLength = setupData.Row().Int("max_name_length");
    // Validate needs no limits from the work row, so it is passed directly, without a lambda
    // around it.
    const WorkIncorrectHiragana1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    std::string kana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    // Each picture of the preferred list below is also in this one, which differs only by leaving
    // out the length and category conditions.
    const std::vector<const CommonSpriteMaster*> eligible = HiraganaIncorrectPictures::Eligible(kana);
    std::vector<const CommonSpriteMaster*> preferred;
    for (const CommonSpriteMaster* picture : HiraganaIncorrectPictures::Eligible(kana, minLength, maxLength))
        if (!picture->IsIndependent()) preferred.push_back(picture);
    std::vector<const CommonSpriteMaster*> pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(preferred, 2);
    // The pair is drawn anew, not topped up: if the preferred list gives one picture, that one is
    // dropped and both come from the wide list.
    if (pictures.size() < 2) pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(eligible, 2);
    return m_coreController->SetupAsync(setupData, std::move(kana), std::move(pictures));
}

}  // namespace MyProject::HiraganaIncorrect2
