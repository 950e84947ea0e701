/*
 * Chooses the picture for a name puzzle and passes it to the core controller, which runs the
 * puzzle. Validate and SetupAsync both go through Candidates, so a length that passed the check is
 * one for which the later draw finds a picture. A table given from outside is checked when it is
 * set; otherwise KanaTaskTable receives Validate along with the lookup.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillHiragana2/CharacterFillHiragana2Controller.h"

#include <algorithm>
#include <string_view>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFillHiragana2Controller, CharacterFillHiragana2Controller);

namespace {
// Pictures this work never shows.
constexpr std::string_view kExcludedIds[] = {"102", "5"};

bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
}  // namespace

std::vector<const CommonSpriteMaster*> CharacterFillHiragana2Controller::Candidates(const WorkWisdomFillHiragana1Master& row, int length) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (!Contains(row.CommonSpriteCategoryIds(), picture->SpriteCategoryId())) continue;
        if (std::find(std::begin(kExcludedIds), std::end(kExcludedIds), picture->CommonSpriteId()) != std::end(kExcludedIds)) continue;
        // The row's script decides which form of the name is measured and later built.
        const std::vector<std::string>& name = picture->GetNameCharacters(row.IsKatakana());
        // The length counts kana, so "さくら" passes for 3 and for no other length.
        if (static_cast<int>(name.size()) != length) continue;
        // A name of one repeated kana has no scrambled order to offer.
        if (!SortPuzzleUtils::HasAnotherOrder(name)) continue;
        out.push_back(picture);
    }
    return out;
}

void CharacterFillHiragana2Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkWisdomFillHiragana1Master& row : table) {
        // Starts each message with table and task: for table "tasks" and task 3 it reads "tasks
        // task 3: no picture category".
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.CommonSpriteCategoryIds().empty()) throw Platform::InvalidOperationException(where + "no picture category");
        // Without this check the loop below would pass an empty list, and SetupAsync would have no
        // length to draw.
        if (row.Lengths().empty()) throw Platform::InvalidOperationException(where + "no name length");
        for (int length : row.Lengths()) {
            // Both limits are allowed: 2 and 6 pass, 1 and 7 throw.
            if (length < MIN_NAME_LENGTH || length > MAX_NAME_LENGTH)
                throw Platform::InvalidOperationException(where + "a name of " + std::to_string(length) + " kana does not fit the screen");
            // Each length must have a picture of its own, because SetupAsync draws one length at
            // random and doesn't try another.
            if (Candidates(row, length).empty())
                throw Platform::InvalidOperationException(where + "no picture of its categories has a name of " + std::to_string(length) + " kana");
        }
    }
}

void CharacterFillHiragana2Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    // The check comes before the move: a table that fails it throws and leaves the earlier one in
    // place, and after the move the parameter would be empty.
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

Platform::Task<> CharacterFillHiragana2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkWisdomFillHiragana1Master* row = &KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    // The length is drawn first and the picture second, so each entry of the row's lengths has its
    // chance however many pictures share it.
    const int length = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Lengths());
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(*row, length);
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    // The hand hint runs for the task with id 1 alone.
    return m_coreController->SetupAsync(setupData, picture, row->IsKatakana(), setupData.TaskId() == 1);
}

}  // namespace MyProject
