#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"

#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableSelectController, CharacterTableSelectController);
PLATFORM_REGISTER_COMPONENT(CharacterTableSelectFindController, CharacterTableSelectFindController);
PLATFORM_REGISTER_COMPONENT(CharacterTableDrawController, CharacterTableDrawController);
PLATFORM_REGISTER_COMPONENT(DakutenHandakutenTableSelectController, DakutenHandakutenTableSelectController);
PLATFORM_REGISTER_COMPONENT(DakutenHandakutenTableFindController, DakutenHandakutenTableFindController);
PLATFORM_REGISTER_COMPONENT(DakutenHandakutenTableDrawController, DakutenHandakutenTableDrawController);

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
        if (characters.empty()) throw Platform::InvalidOperationException(where + "no kana to ask");
        for (const std::string& c : characters)
            if (!Contains(pool(c), c)) throw Platform::InvalidOperationException(where + c + " is no cell of the work's kana tables");
    }
}

}  // namespace

const std::vector<std::string>& BasicPool(const std::string& character) {
    return KatakanaUtils::IsKatakana(character) ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
}

const std::vector<std::string>& VoicedPool(const std::string& character) { return DakutenHandakutenUtils::Get(KatakanaUtils::IsKatakana(character)); }

void ValidateBasic(const BasicTable& table, const std::string& tableName) { Validate(table, tableName, &BasicPool); }
void ValidateVoiced(const VoicedTable& table, const std::string& tableName) { Validate(table, tableName, &VoicedPool); }

}  // namespace CharacterTableWorks

using namespace CharacterTableWorks;
using CharacterTableData::BasicTables;
using CharacterTableData::BasicTableTexts;
using CharacterTableData::VoicedTables;
using CharacterTableData::VoicedTableTexts;

Platform::Task<> CharacterTableSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateBasic, setupData);
    const std::string character = UsedCharacterManager::Get(row.Characters());
    return m_coreController->SetupAsync(setupData, BasicTables(), character, BasicPool(character));
}

Platform::Task<> CharacterTableSelectFindController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateBasic, setupData);
    return m_coreController->SetupAsync(setupData, BasicTables(), UsedCharacterManager::Get(row.Characters()));
}

Platform::Task<> CharacterTableDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateBasic, setupData);
    const std::string character = UsedCharacterManager::Get(row.Characters());
    return m_coreController->SetupAsync(setupData, BasicTableTexts(), character, BasicPool(character));
}

Platform::Task<> DakutenHandakutenTableSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateVoiced, setupData);
    const std::string character = UsedCharacterManager::Get(row.Characters());
    return m_coreController->SetupAsync(setupData, VoicedTables(), character, VoicedPool(character));
}

Platform::Task<> DakutenHandakutenTableFindController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateVoiced, setupData);
    return m_coreController->SetupAsync(setupData, VoicedTables(), UsedCharacterManager::Get(row.Characters()));
}

Platform::Task<> DakutenHandakutenTableDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& row = KanaTaskTable::FindTaskRow(m_table, m_masterTable, &ValidateVoiced, setupData);
    const std::string character = UsedCharacterManager::Get(row.Characters());
    return m_coreController->SetupAsync(setupData, VoicedTableTexts(), character, VoicedPool(character));
}

}  // namespace MyProject
