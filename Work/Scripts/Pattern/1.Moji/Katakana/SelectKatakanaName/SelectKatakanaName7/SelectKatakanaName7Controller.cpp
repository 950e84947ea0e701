/*
 * Draws a letter of the task row other than ユ and ヲ, finds a picture whose name begins with or
 * holds it, and passes letter, row letters and picture to the writing fill core. Validate applies
 * the same exclusion and the same pool when the row is looked up, so the two sides have to change
 * together. Unlike a draw that repeats until a picture turns up, SetupAsync draws one letter and
 * throws if it has no picture.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName7/SelectKatakanaName7Controller.h"

#include <utility>
#include <vector>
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

namespace MyProject::SelectKatakanaName7 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName7Controller, SelectKatakanaName7Controller);

namespace {
KatakanaNamePictures::Pictures Pool() {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false);
}
}  // namespace

void SelectKatakanaName7Controller::Validate(const Table& table, const std::string& tableName) {
    // Built once and captured by reference, so the letters are checked against one list instead of
    // filtering the catalogue again for each of them.
    const KatakanaNamePictures::Pictures pool = Pool();
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); },
        [&](const std::string& letter) { return !KatakanaNamePictures::BeginsOrContains(pool, letter).empty(); }, true);
}

Platform::Task<> SelectKatakanaName7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKatakanaLevel3Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    // A local copy, since the letter is given away to the core at the end.
    std::string katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas());
    const CommonSpriteMaster* picture = KatakanaNamePictures::FreshBeginsOrContains(Pool(), katakana);
    // Stops here with the table, the task and the letter in the message, before a null picture can
    // reach the core.
    if (!picture)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no picture for " + katakana);
    // The row's letters are the samples shown and the rivals the writing is told apart from.
    return m_coreController->SetupAsync(setupData, std::move(katakana), KatakanaNamePictures::Letters(row), picture);
}

}  // namespace MyProject::SelectKatakanaName7
