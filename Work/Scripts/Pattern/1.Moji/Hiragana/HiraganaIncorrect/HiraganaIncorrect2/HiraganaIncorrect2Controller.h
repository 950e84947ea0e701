#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore2Controller.h"

namespace MyProject {

class WorkIncorrectHiragana1Master;

namespace HiraganaIncorrect2 {

// A kana of the task row, not asked before in the work scene, and two pictures whose names hold it
// (short names of category pictures when two are left, else any); the two-picture wrong-kana core owns
// the task from there.
class HiraganaIncorrect2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkIncorrectHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row without kana, or a kana that
    // fewer than two names hold.
    static void Validate(const Table& table, const std::string& tableName);

    Platform::Ref<CharacterIncorrectCore2Controller> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(HiraganaIncorrect2Controller, m_coreController)
};

}  // namespace HiraganaIncorrect2

}  // namespace MyProject
