/*
 * Sets up a task in which one letter is left out of a picture's katakana name and has to be chosen
 * over a wrong one. SetupAsync draws the letter from the task row, picks a picture whose name
 * holds it, finds the letter's place in the name and draws the wrong letter from the whole
 * katakana list, not from the row. The result goes to m_coreController. Validate uses the same
 * Pool, so the row check applies the same letter and length limits as the pick.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName4/SelectKatakanaName4Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/Common/KatakanaNamePictures.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"

namespace MyProject::SelectKatakana4 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName4Controller, SelectKatakanaName4Controller);

namespace {
// Holding the letter is what SetupAsync relies on when it looks for the gap. The length is counted
// in letters and the limit itself is allowed.
KatakanaNamePictures::Pictures Pool(const std::string& katakana, int maxLength) {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(true, [&](const CommonSpriteMaster& picture) {
        return picture.IsKatakanaNameContains(katakana) && static_cast<int>(picture.KatakanaNameCharacters().size()) <= maxLength;
    });
}
}  // namespace

// Every askable letter needs a picture, as SetupAsync makes one draw and throws if that letter has
// none.
void SelectKatakanaName4Controller::Validate(const Table& table, const std::string& tableName, int maxLength) {
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); },
        [maxLength](const std::string& letter) { return !Pool(letter, maxLength).empty(); }, true);
}

Platform::Task<> SelectKatakanaName4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxLength = setupData.Row().Int("max_name_length");
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [maxLength](const Table& table, const std::string& name) { Validate(table, name, maxLength); });
    std::string katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas());
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(Pool(katakana, maxLength));
    if (!picture)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no picture for " + katakana);
    // The gap is the letter's first place in the name, counted in letters.
    const std::vector<std::string>& letters = picture->KatakanaNameCharacters();
    // With マ drawn and トマト picked the index is 1; with ト it is 0, and the second ト stays visible.
    // The search finds the letter because the pool admits only names that contain it.
    const int hideIndex = static_cast<int>(std::find(letters.begin(), letters.end(), katakana) - letters.begin());
    // Must be drawn before the call below, which moves katakana away.
    std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(KatakanaUtils::Katakanas(), katakana);
    return m_coreController->SetupAsync(setupData, picture, hideIndex, std::move(katakana), std::move(wrong));
}

}  // namespace MyProject::SelectKatakana4
