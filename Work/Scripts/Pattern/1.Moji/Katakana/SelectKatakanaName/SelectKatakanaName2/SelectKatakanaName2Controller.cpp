/*
 * Sets up a choice between pictures, one of them picked by a letter of the task row, and hands it
 * to m_coreController. The letter only steers which picture is asked for: the core receives the
 * picture and the choices, not the letter. SetupAsync and Validate work from the same Pool and the
 * same begins-or-contains rule, so the row check and the later pick agree on what counts as a
 * picture for a letter.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName2/SelectKatakanaName2Controller.h"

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

namespace MyProject::SelectKatakanaName2 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName2Controller, SelectKatakanaName2Controller);

namespace {
KatakanaNamePictures::Pictures Pool() {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(true);
}
}  // namespace

void SelectKatakanaName2Controller::Validate(const Table& table, const std::string& tableName) {
    // Built once for the whole check; the lambda below refers to it for each letter it tests
    // instead of gathering the pictures again.
    const KatakanaNamePictures::Pictures pool = Pool();
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); },
        [&](const std::string& letter) { return !KatakanaNamePictures::BeginsOrContains(pool, letter).empty(); }, true);
}

Platform::Task<> SelectKatakanaName2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKatakanaLevel3Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    const std::string katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas());
    const KatakanaNamePictures::Pictures pool = Pool();
    const CommonSpriteMaster* picture = KatakanaNamePictures::FreshBeginsOrContains(pool, katakana);
    if (!picture)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no picture for " + katakana);
    KatakanaNamePictures::Pictures others;
    // Comparing pointers is not enough: two different pictures may carry the same name, and both
    // would then look right. A picture without a katakana name is left out as well. Whether a
    // wrong picture's name holds the asked letter is not tested.
    for (const CommonSpriteMaster* other : pool)
        if (other != picture && other->HasKatakanaName() && other->Name() != picture->Name()) others.push_back(other);
    // The right picture comes on top of this number: wrong_pictures 2 asks for two others and
    // makes three choices.
    KatakanaNamePictures::Pictures choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, setupData.Row().Int("wrong_pictures"));
    choices.push_back(picture);
    // Mixes in the right picture, which was appended last.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return m_coreController->SetupAsync(setupData, picture, std::move(choices), true, false);
}

}  // namespace MyProject::SelectKatakanaName2
