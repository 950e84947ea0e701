/*
 * Sets up a task around one letter of the task row and a picture whose katakana name holds it,
 * then hands the picture to the fill core. SetupAsync reads the row's name limit, finds the task
 * row, draws letters until one yields a picture and returns the core's own task. Validate and the
 * draw both go through Pool, so a row is judged by the same picture test that the draw uses later.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName6/SelectKatakanaName6Controller.h"

#include <algorithm>
#include <functional>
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

namespace MyProject::SelectKatakanaName6 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName6Controller, SelectKatakanaName6Controller);

namespace {
// A name of one repeated letter (モモ) has no other order for its cards and no wrong slot for a card:
// the fill core never gets one.
bool HasTwoLetters(const CommonSpriteMaster& picture) {
    const std::vector<std::string>& letters = picture.KatakanaNameCharacters();
    // Looks for the first two neighbours that differ: トマト stops at ト and マ and gives true, モモ runs
    // to the end and gives false. An empty or one-letter name has no such pair and gives false
    // too.
    return std::adjacent_find(letters.begin(), letters.end(), std::not_equal_to<>()) != letters.end();
}

KatakanaNamePictures::Pictures Pool(const std::string& katakana, int maxLength) {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false, [&](const CommonSpriteMaster& picture) {
        // The limit is inclusive: with maxLength 3, トマト stays and a name of four letters goes. The
        // cast keeps the comparison signed; without it a negative limit would turn into a huge one
        // and let names through.
        return picture.IsKatakanaNameContains(katakana) && static_cast<int>(picture.KatakanaNameCharacters().size()) <= maxLength &&
               HasTwoLetters(picture);
    });
}
}  // namespace

void SelectKatakanaName6Controller::Validate(const Table& table, const std::string& tableName, int maxLength) {
    // The draw asks ユ and ヲ too and draws again until a letter has a picture: one such letter is enough.
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string&) { return true; },
        [maxLength](const std::string& letter) { return !Pool(letter, maxLength).empty(); }, false);
}

Platform::Task<> SelectKatakanaName6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxLength = setupData.Row().Int("max_name_length");
    // The lambda carries maxLength into Validate, because the row finder passes just the table and
    // its name.
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [maxLength](const Table& table, const std::string& name) { Validate(table, name, maxLength); });
    const std::vector<std::string> candidates = KatakanaNamePictures::Letters(row);
    // The pool is built anew for the letter at hand, so a letter without a picture leads to
    // another draw. The last argument is the text that places an error at its table and task.
    const auto [katakana, picture] = KatakanaNamePictures::DrawUntilPicture(
        candidates, [&] { return UsedCharacters::UnusedElementAtRandom(candidates); },
        [maxLength](const std::string& letter) { return UsedCommonSpriteManager::UnusedElementAtRandom(Pool(letter, maxLength)); },
        KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": ");
    const bool isKatakana = KatakanaUtils::IsKatakana(katakana);
    // The script flag comes from the drawn letter, not from the picture. The last argument is true
    // just for the task whose id equals the row's "tutorial_task".
    return m_coreController->SetupAsync(setupData, picture, isKatakana, setupData.TaskId() == setupData.Row().Int("tutorial_task"));
}

}  // namespace MyProject::SelectKatakanaName6
