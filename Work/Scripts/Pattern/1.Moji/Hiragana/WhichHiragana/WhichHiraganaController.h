#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/WhichCharacterCoreController.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkCharacterLevel2Master;

namespace WhichHiragana {

// A hiragana of the task row, not asked before in the work scene, and a picture whose name begins with
// it (or, when none does, holds it) among pictures of other names and first kana; the name-to-picture
// core shows the name with readings over its katakana and owns the task from there.
class WhichHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterLevel2Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row without hiragana, with a
    // character that is no plain hiragana, or with one that no usable picture's name begins or holds.
    static void Validate(const Table& table, const std::string& tableName);
    // The pictures a task may show: the catalogue without the ones character works never use.
    static std::vector<const CommonSpriteMaster*> Pool();
    // The wrong pictures the right one may stand beside: another picture, group, first kana and name.
    static std::vector<const CommonSpriteMaster*> Others(const std::vector<const CommonSpriteMaster*>& pool, const CommonSpriteMaster& correct,
                                                         const std::string& hiragana);

    Platform::Ref<WhichCharacterCore::WhichCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(WhichHiraganaController, m_coreController)
};

}  // namespace WhichHiragana

}  // namespace MyProject
