/*
 * Turns a work row into what the table screens need: the kana to ask, the matching tables in both
 * forms and the pool for wrong answers. Ask chooses between the basic and the voiced set, finds
 * the task row with that set's validator and takes one character from it. The character's script
 * then decides the pool, by the same functions the validators use, so a row is checked against the
 * lists its wrong answers come from.
 */
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"

#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

namespace CharacterTableWorks {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    for (const std::string& v : list)
        if (v == value) return true;
    return false;
}

// Every kana of every row is in the pool of its script, which holds exactly the work's table cells.
template <class Table, class Pool>
void Validate(const Table& table, const std::string& tableName, Pool pool) {
    for (const auto& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Characters());
        // A row without kana is refused here, with its table and task number, before a character
        // is requested from it.
        if (characters.empty()) throw Platform::InvalidOperationException(where + "no kana to ask");
        // The pool is chosen for each character, so one row may mix hiragana and katakana. The
        // first kana that is not in its pool stops the check.
        for (const std::string& c : characters)
            if (!Contains(pool(c), c)) throw Platform::InvalidOperationException(where + c + " is no cell of the work's kana tables");
    }
}

}  // namespace

// Ask keeps the address of the returned list, so these lists have to outlive the setup that uses
// them.
const std::vector<std::string>& BasicPool(const std::string& character) {
    return KatakanaUtils::IsKatakana(character) ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
}

const std::vector<std::string>& VoicedPool(const std::string& character) { return DakutenHandakutenUtils::Get(KatakanaUtils::IsKatakana(character)); }

// Each validator ties a table type to its pool; Ask hands the matching one to FindTaskRow.
void ValidateBasic(const BasicTable& table, const std::string& tableName) { Validate(table, tableName, &BasicPool); }
void ValidateVoiced(const VoicedTable& table, const std::string& tableName) { Validate(table, tableName, &VoicedPool); }

AskedTask Ask(const WorkMixPatternSetupData& setupData) {
    // Any row whose "table" is not "voiced" falls through to the basic set.
    if (setupData.Row().Is("table", "voiced")) {
        const auto& row = KanaTaskTable::FindTaskRow<WorkDakutenHandakutenTableMaster>(setupData, &ValidateVoiced);
        std::string character = UsedCharacterManager::Get(row.Characters());
        // The pool is picked before the character is moved into the result. Inside the braces the
        // move would come first, and the script would be read from a moved-from string.
        const std::vector<std::string>& pool = VoicedPool(character);
        return {std::move(character), &CharacterTableData::VoicedTables(), &CharacterTableData::VoicedTableTexts(), &pool};
    }
    const auto& row = KanaTaskTable::FindTaskRow<WorkDrawCharacterFillCharacterMaster>(setupData, &ValidateBasic);
    std::string character = UsedCharacterManager::Get(row.Characters());
    const std::vector<std::string>& pool = BasicPool(character);
    // The result owns only the character; the rest are pointers. The tables and their texts are
    // static and last until the program ends.
    return {std::move(character), &CharacterTableData::BasicTables(), &CharacterTableData::BasicTableTexts(), &pool};
}

}  // namespace CharacterTableWorks

}  // namespace MyProject
