#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
// The referenced cores are complete here, as their serialised fields need.
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableDrawCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectFindCoreController.h"

namespace MyProject {

class WorkDakutenHandakutenTableMaster;
class WorkDrawCharacterFillCharacterMaster;

// The kana table works: each task asks a kana of its row not asked before in the work scene and hands
// the table that holds it (and, to pick cards or samples from, the kana of its kind) to the core.
// The basic works show あ to ん, the voiced ones が to ぽ beside their plain columns.
namespace CharacterTableWorks {

using BasicTable = MasterTableObject<WorkDrawCharacterFillCharacterMaster>;
using VoicedTable = MasterTableObject<WorkDakutenHandakutenTableMaster>;

// InvalidOperationException naming the table and the first task whose kana are none, or not all
// hiragana or katakana of the work's tables, since such a task has no cell to ask.
void ValidateBasic(const BasicTable& table, const std::string& tableName);
void ValidateVoiced(const VoicedTable& table, const std::string& tableName);
// The wrong cards and samples: the 46 basic kana, or the 25 voiced ones, of the character's script.
const std::vector<std::string>& BasicPool(const std::string& character);
const std::vector<std::string>& VoicedPool(const std::string& character);

}  // namespace CharacterTableWorks

// Drag the right kana into the blank of the basic table.
class CharacterTableSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableSelectCoreController> m_coreController;
    std::string m_masterTable;  // resource path of the task table
private:
    std::shared_ptr<const CharacterTableWorks::BasicTable> m_table;
public:
    PLATFORM_FIELDS(CharacterTableSelectController, m_coreController, m_masterTable)
};

// Tap the asked kana in the basic table.
class CharacterTableSelectFindController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableSelectFindCoreController> m_coreController;
    std::string m_masterTable;
private:
    std::shared_ptr<const CharacterTableWorks::BasicTable> m_table;
public:
    PLATFORM_FIELDS(CharacterTableSelectFindController, m_coreController, m_masterTable)
};

// Write the kana of the circle in the basic table.
class CharacterTableDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableDrawCoreController> m_coreController;
    std::string m_masterTable;
private:
    std::shared_ptr<const CharacterTableWorks::BasicTable> m_table;
public:
    PLATFORM_FIELDS(CharacterTableDrawController, m_coreController, m_masterTable)
};

// The same three over the voiced table.
class DakutenHandakutenTableSelectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableSelectCoreController> m_coreController;
    std::string m_masterTable;
private:
    std::shared_ptr<const CharacterTableWorks::VoicedTable> m_table;
public:
    PLATFORM_FIELDS(DakutenHandakutenTableSelectController, m_coreController, m_masterTable)
};

class DakutenHandakutenTableFindController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableSelectFindCoreController> m_coreController;
    std::string m_masterTable;
private:
    std::shared_ptr<const CharacterTableWorks::VoicedTable> m_table;
public:
    PLATFORM_FIELDS(DakutenHandakutenTableFindController, m_coreController, m_masterTable)
};

class DakutenHandakutenTableDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<CharacterTableDrawCoreController> m_coreController;
    std::string m_masterTable;
private:
    std::shared_ptr<const CharacterTableWorks::VoicedTable> m_table;
public:
    PLATFORM_FIELDS(DakutenHandakutenTableDrawController, m_coreController, m_masterTable)
};

}  // namespace MyProject
