/*
 * Chooses a hiragana, one picture that fits it and a number of wrong pictures, then hands them to
 * the core controller, which runs the task. Validate and SetupAsync both start from Pool and
 * search it with WhereByHiragana, so a row is checked against the same set of pictures it is later
 * played with. Pictures travel as pointers to catalogue rows and are not copied on the way.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/WhichHiragana/WhichHiraganaController.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::WhichHiragana {

PLATFORM_REGISTER_COMPONENT(WhichHiraganaController, WhichHiraganaController);

std::vector<const CommonSpriteMaster*> WhichHiraganaController::Pool() {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false);
}

// Keeps the pool's order. The first test compares addresses, so correct must be the pool's own row
// and not a copy. The first kana is compared with the asked hiragana, not with the right picture's
// own first kana; the two differ when the right name only holds the hiragana further in. For ね
// with the picture ねこ, ねずみ is dropped and いぬ may stay.
std::vector<const CommonSpriteMaster*> WhichHiraganaController::Others(const std::vector<const CommonSpriteMaster*>& pool,
                                                                       const CommonSpriteMaster& correct, const std::string& hiragana) {
    std::vector<const CommonSpriteMaster*> others;
    for (const CommonSpriteMaster* picture : pool)
        if (picture != &correct && picture->CommonSpriteGroupId() != correct.CommonSpriteGroupId() && picture->FirstCharacter() != hiragana &&
            picture->Name() != correct.Name())
            others.push_back(picture);
    return others;
}

void WhichHiraganaController::Validate(const Table& table, const std::string& tableName) {
    // Fetched once for the whole table, as each hiragana of each row is looked up in it.
    const std::vector<const CommonSpriteMaster*> pool = Pool();
    for (const WorkCharacterLevel2Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string> hiraganas = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Hiraganas());
        if (hiraganas.empty()) throw Platform::InvalidOperationException(where + "no hiragana");
        for (const std::string& hiragana : hiraganas) {
            if (!HiraganaUtils::IsHiragana(hiragana)) throw Platform::InvalidOperationException(where + hiragana + " is no plain hiragana");
            // The pick would find no picture and the core no name to show.
            if (CommonSpriteMasterExtensionMethods::WhereByHiragana(pool, hiragana).empty())
                throw Platform::InvalidOperationException(where + "no picture's name begins with or holds " + hiragana);
        }
    }
}

Platform::Task<> WhichHiraganaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterLevel2Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    const std::string hiragana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    const std::vector<const CommonSpriteMaster*> pool = Pool();
    // Drawn from the fitting pictures only, while the wrong ones come from the whole pool through
    // Others.
    const CommonSpriteMaster* correct = UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterExtensionMethods::WhereByHiragana(pool, hiragana));
    // Must come before *correct is used below; it turns a missing picture into an error that names
    // the table, the task and the hiragana.
    if (!correct)
        throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " +
                                                  std::to_string(setupData.TaskId()) + ": no picture for " + hiragana);
    // The row sets the number of wrong pictures separately for even and odd task numbers: task
    // number 4 reads the even column, 5 the odd one. With 3 wrong pictures the child chooses among
    // 4.
    const int count = setupData.Row().Int(setupData.TaskNumber() % 2 == 0 ? "wrong_pictures_even_task" : "wrong_pictures_odd_task");
    std::vector<const CommonSpriteMaster*> choices = Sorvel::EnumerableExtensionMethods::RandomElements(Others(pool, *correct, hiragana), count);
    // Added after the draw, so the right picture is there whatever was drawn; without the shuffle
    // it would stand last each time.
    choices.push_back(correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return m_coreController->SetupAsync(setupData, correct, std::move(choices), false, true);
}

}  // namespace MyProject::WhichHiragana
