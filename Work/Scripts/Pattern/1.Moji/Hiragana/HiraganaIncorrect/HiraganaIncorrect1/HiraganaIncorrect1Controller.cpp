/*
 * Picks one kana and one picture whose name holds it, then leaves the task to the one-picture
 * wrong-kana core. The length limits come from the work row and go both to Validate and to the
 * Eligible call in SetupAsync, so the table is judged by the filter that later makes the draw.
 * SetupAsync returns the core's task as it is and keeps neither the kana nor the picture here.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect1/HiraganaIncorrect1Controller.h"

#include <vector>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/Common/HiraganaIncorrectPictures.h"

namespace MyProject::HiraganaIncorrect1 {

PLATFORM_REGISTER_COMPONENT(HiraganaIncorrect1Controller, HiraganaIncorrect1Controller);

// With a minLength of 0, Eligible applies no length filter and a name of any length will do. With
// a minLength above maxLength no name fits, so the first kana checked throws.
void HiraganaIncorrect1Controller::Validate(const Table& table, const std::string& tableName, int minLength, int maxLength) {
    for (const WorkIncorrectHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        HiraganaIncorrectPictures::CheckKana(row.Hiraganas(), where);
        for (const std::string& kana : row.Hiraganas())
            if (HiraganaIncorrectPictures::Eligible(kana, minLength, maxLength).empty())
                throw Platform::InvalidOperationException(where + "no name of " + std::to_string(minLength) + " to " + std::to_string(maxLength) +
                                                          " kana holds " + kana);
    }
}

Platform::Task<> HiraganaIncorrect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int minLength = setupData.Row().Int("min_name_length"), maxLength = setupData.Row().Int("max_name_length");
    const WorkIncorrectHiragana1Master& row = KanaTaskTable::FindTaskRow(
        m_table, setupData, [&](const Table& table, const std::string& name) { Validate(table, name, minLength, maxLength); });
    std::string kana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    // For a row that passed Validate this list is not empty, so the pick below has a picture to
    // give.
    const std::vector<const CommonSpriteMaster*> candidates = HiraganaIncorrectPictures::Eligible(kana, minLength, maxLength);
    const CommonSpriteMaster* picture = HiraganaIncorrectPictures::PickPreferringCategory(candidates);
    // The kana is moved only here, after Eligible has read it.
    return m_coreController->SetupAsync(setupData, std::move(kana), picture);
}

}  // namespace MyProject::HiraganaIncorrect1
