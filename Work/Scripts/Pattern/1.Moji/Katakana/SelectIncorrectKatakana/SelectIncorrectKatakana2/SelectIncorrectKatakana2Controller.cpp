/*
 * Draws a letter of the task row and two pictures for the two-picture core, at least one of them
 * with a katakana name that holds the letter. Both the table check and the setup work on the list
 * Pool builds, so they must use the same length limits. Setup prefers two names with the letter
 * and fills up with another picture from the pool when it gets only one.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/SelectIncorrectKatakana2/SelectIncorrectKatakana2Controller.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/Common/KatakanaNamePictures.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectIncorrectKatakana/Common/KatakanaTestUtils.h"

namespace MyProject::SelectIncorrectKatakana2 {

PLATFORM_REGISTER_COMPONENT(SelectIncorrectKatakana2Controller, SelectIncorrectKatakana2Controller);

namespace {
// One picture per group with a katakana name of minLength to maxLength letters; the id filter of the
// character works is not applied here.
std::vector<const CommonSpriteMaster*> Pool(int minLength, int maxLength) {
    std::vector<const CommonSpriteMaster*> pool;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        const int length = static_cast<int>(picture->KatakanaNameCharacters().size());
        if (picture->HasKatakanaName() && length >= minLength && length <= maxLength) pool.push_back(picture);
    }
    return pool;
}
}  // namespace

void SelectIncorrectKatakana2Controller::Validate(const Table& table, const std::string& tableName, int minLength, int maxLength) {
    // Built once, as the same list serves every letter of every row. The lambda below may hold it
    // by reference because the shared check calls it only before returning.
    const std::vector<const CommonSpriteMaster*> pool = Pool(minLength, maxLength);
    KatakanaNamePictures::Validate(
        table, tableName, &SelectIncorrectKatakana::KatakanaTestUtils::IsAskable,
        [&](const std::string& letter) { return !KatakanaNamePictures::KatakanaNameContains(pool, letter).empty(); }, true);
}

Platform::Task<> SelectIncorrectKatakana2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int minLength = setupData.Row().Int("min_name_length"), maxLength = setupData.Row().Int("max_name_length");
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [=](const Table& table, const std::string& name) { Validate(table, name, minLength, maxLength); });
    // Askable drops only the mirror-like letters; ユ and ヲ are left for this draw to pass over.
    std::string katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(SelectIncorrectKatakana::KatakanaTestUtils::Askable(row));
    const std::vector<const CommonSpriteMaster*> pool = Pool(minLength, maxLength);
    // Two is the wish, not a promise: a letter held by a single name in the pool gives one
    // picture, and the block below adds the second.
    std::vector<const CommonSpriteMaster*> pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(KatakanaNamePictures::KatakanaNameContains(pool, katakana), 2);
    if (pictures.empty())
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no name holds " + katakana);
    // One name that holds the letter stands beside any other picture, in random order.
    if (pictures.size() < 2) {
        // Taken from the same pool, so the added picture keeps to the length limits too. Leaving
        // out the pointers already chosen keeps a picture from standing beside itself.
        std::vector<const CommonSpriteMaster*> others;
        for (const CommonSpriteMaster* picture : pool)
            if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) others.push_back(picture);
        // An empty list has thrown above, so the size is 1 here and 2 - 1 = 1 picture is asked
        // for.
        for (const CommonSpriteMaster* other : Sorvel::EnumerableExtensionMethods::RandomElements(others, 2 - static_cast<int>(pictures.size())))
            pictures.push_back(other);
        // The added picture was appended, so without this the one that holds the letter would come
        // first every time.
        Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
    }
    return m_coreController->SetupAsync(setupData, std::move(katakana), std::move(pictures));
}

}  // namespace MyProject::SelectIncorrectKatakana2
