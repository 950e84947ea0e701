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

class WorkKatakanaLevel3Master;

namespace SelectIncorrectKatakana1 {

// A katakana of the task row that is plainly wrong turned over (never ユ, ヲ or a letter like its own
// mirror) and a picture whose katakana name holds it; the one-picture wrong-kana core owns the task.
class SelectIncorrectKatakana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row without a letter that can be
    // turned over, or with one that no name of minLength to maxLength letters holds.
    static void Validate(const Table& table, const std::string& tableName, int minLength, int maxLength);

    Platform::Ref<CharacterIncorrectCore1Controller> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectIncorrectKatakana1Controller, m_coreController)
};

}  // namespace SelectIncorrectKatakana1

}  // namespace MyProject
