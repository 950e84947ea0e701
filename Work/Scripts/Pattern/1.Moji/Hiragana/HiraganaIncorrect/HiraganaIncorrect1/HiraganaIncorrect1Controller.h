#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"

namespace MyProject {

class WorkIncorrectHiragana1Master;

namespace HiraganaIncorrect1 {

// A kana of the task row, not asked before in the work scene, and a short name holding it (a picture
// of a category when there is one); the one-picture wrong-kana core owns the task from there.
class HiraganaIncorrect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkIncorrectHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row without kana, or a kana that
    // no name of minLength to maxLength kana holds.
    static void Validate(const Table& table, const std::string& tableName, int minLength, int maxLength);

    Platform::Ref<CharacterIncorrectCore1Controller> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(HiraganaIncorrect1Controller, m_coreController)
};

}  // namespace HiraganaIncorrect1

}  // namespace MyProject
