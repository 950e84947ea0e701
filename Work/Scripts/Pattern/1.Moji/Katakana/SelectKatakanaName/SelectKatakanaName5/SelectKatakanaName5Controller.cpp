/*
 * Sets up a task in which a picture is matched to its katakana name beside a second name that
 * holds the same letter. Pool limits the names by length only, because the same pool supplies both
 * the picture and, through Others, the competing name. SetupAsync draws the letter, picks the
 * picture, then picks the other name and passes both texts to m_coreController. Validate tests
 * beforehand that whichever picture is picked, a competing name exists.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName5/SelectKatakanaName5Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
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

namespace MyProject::SelectKatakanaName5 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName5Controller, SelectKatakanaName5Controller);

namespace {
KatakanaNamePictures::Pictures Pool(int maxLength) {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(true, [&](const CommonSpriteMaster& picture) {
        return picture.HasKatakanaName() && static_cast<int>(picture.KatakanaNameCharacters().size()) <= maxLength;
    });
}
// The names that may stand beside the picture's: of another picture, group and name.
KatakanaNamePictures::Pictures Others(const KatakanaNamePictures::Pictures& pool, const CommonSpriteMaster& picture) {
    // The three tests overlap on purpose of meaning, not of effect: a different picture may still
    // belong to the same group or carry the same name, and either one keeps it out.
    KatakanaNamePictures::Pictures others;
    for (const CommonSpriteMaster* other : pool)
        if (other != &picture && other->CommonSpriteGroupId() != picture.CommonSpriteGroupId() && other->Name() != picture.Name())
            others.push_back(other);
    return others;
}
}  // namespace

void SelectKatakanaName5Controller::Validate(const Table& table, const std::string& tableName, int maxLength) {
    const KatakanaNamePictures::Pictures pool = Pool(maxLength);
    // Every picture the pick may take needs a second name that holds the letter.
    auto fits = [&](const std::string& letter) {
        const KatakanaNamePictures::Pictures candidates = KatakanaNamePictures::BeginsOrContains(pool, letter);
        // The empty test is needed because all_of is true for an empty range, so a letter without
        // pictures would pass. If アイス were the only name with ア, it would have no partner and the
        // letter would fail; with アイス and アリ in different groups and under different names, each
        // serves as the other's partner.
        return !candidates.empty() && std::all_of(candidates.begin(), candidates.end(), [&](const CommonSpriteMaster* picture) {
            // Testing for names that contain the letter is enough, since a name that begins with
            // it contains it too.
            return !KatakanaNamePictures::KatakanaNameContains(Others(pool, *picture), letter).empty();
        });
    };
    KatakanaNamePictures::Validate(table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); }, fits, true);
}

Platform::Task<> SelectKatakanaName5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxLength = setupData.Row().Int("max_name_length");
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [maxLength](const Table& table, const std::string& name) { Validate(table, name, maxLength); });
    const std::string katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas());
    const KatakanaNamePictures::Pictures pool = Pool(maxLength);
    const CommonSpriteMaster* picture = KatakanaNamePictures::FreshBeginsOrContains(pool, katakana);
    // Others dereferences the picture, so a missing one skips the call and leaves other null. The
    // single test below then covers both failures, and picture can be used after it without a test
    // of its own.
    const CommonSpriteMaster* other =
        picture ? CommonSpriteMasterExtensionMethods::ElementAtRandomByKatakanaStartsWithOrContains(Others(pool, *picture), katakana) : nullptr;
    if (!other)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no two names hold " + katakana);
    // Stored in the member so that CorrectText() can still return it after the setup.
    m_correctText = picture->KatakanaName();
    return m_coreController->SetupAsync(setupData, picture, nullptr, m_correctText, other->KatakanaName());
}

}  // namespace MyProject::SelectKatakanaName5
