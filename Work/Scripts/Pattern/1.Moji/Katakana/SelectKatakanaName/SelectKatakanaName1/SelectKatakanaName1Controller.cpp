/*
 * Sets up a task in which one letter of a task row is to be found in a picture's katakana name,
 * then hands it to m_coreController. SetupAsync finds the row, draws the letter into m_katakana,
 * builds the pool of pictures for that letter, picks one and gathers wrong letters from the same
 * row. Validate tests letters with the same Pool, so a row is checked against the pictures the
 * draw works from. m_katakana has to be set before the pool is built, since the pool is filtered
 * by it.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName1/SelectKatakanaName1Controller.h"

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

namespace MyProject::SelectKatakanaName1 {

PLATFORM_REGISTER_COMPONENT(SelectKatakanaName1Controller, SelectKatakanaName1Controller);

namespace {
// The limit is inclusive and counts letters, not the bytes of the string: with maxLength 3, トマト
// stays and a name of four letters drops out.
KatakanaNamePictures::Pictures Pool(const std::string& katakana, int maxLength) {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false, [&](const CommonSpriteMaster& picture) {
        return picture.IsKatakanaNameContains(katakana) && static_cast<int>(picture.KatakanaNameCharacters().size()) <= maxLength;
    });
}
}  // namespace

// The final true demands a picture for every askable letter, because SetupAsync draws its letter
// once and does not draw again.
void SelectKatakanaName1Controller::Validate(const Table& table, const std::string& tableName, int maxLength) {
    KatakanaNamePictures::Validate(
        table, tableName, [](const std::string& letter) { return !UsedCharacters::IsKatakanaYuWo(letter); },
        [maxLength](const std::string& letter) { return !Pool(letter, maxLength).empty(); }, true);
}

Platform::Task<> SelectKatakanaName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxLength = setupData.Row().Int("max_name_length");
    const WorkKatakanaLevel3Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [maxLength](const Table& table, const std::string& name) { Validate(table, name, maxLength); });
    const std::vector<std::string> candidates = KatakanaNamePictures::Letters(row);
    m_katakana = UsedCharacters::GetCharacterWithoutKatakanaYuWo(row.Katakanas());
    const KatakanaNamePictures::Pictures pool = Pool(m_katakana, maxLength);
    // A name without voiced kana is easier to read; any name that holds the letter will do otherwise.
    const CommonSpriteMaster* picture =
        UsedCommonSpriteManager::UnusedElementAtRandom(pool, [](const CommonSpriteMaster& p) { return !p.HasDakutenOrHandakuten(true); });
    if (!picture) picture = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
    if (!picture)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) +
                                                  ": no picture for " + m_katakana);
    std::vector<std::string> others;
    // Every copy of the asked letter is left out here and one is added back below, so it stands
    // among the choices once. With ア, イ, ウ, エ in the row, イ asked and wrong_letters 2, two of ア,
    // ウ, エ are requested and イ makes the third choice.
    for (const std::string& letter : candidates)
        if (letter != m_katakana) others.push_back(letter);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, setupData.Row().Int("wrong_letters"));
    choices.push_back(m_katakana);
    // The asked letter was appended last, so without the shuffle its place would give it away.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return m_coreController->SetupAsync(setupData, m_katakana, true, std::move(choices), picture);
}

}  // namespace MyProject::SelectKatakanaName1
