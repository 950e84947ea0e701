#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillCore/CharacterFillCoreController.h"

namespace MyProject {

class WorkKatakanaLevel3Master;

namespace SelectKatakanaName6 {

// A letter of the task row (ユ and ヲ too) drawn until a short picture name holds it, and the name built
// from its shuffled letters on the fill core, which owns the task from there.
class SelectKatakanaName6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row this work cannot ask from
    // (KatakanaNamePictures::Validate); maxLength: the row's longest name.
    static void Validate(const Table& table, const std::string& tableName, int maxLength);

    Platform::Ref<CharacterFillCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectKatakanaName6Controller, m_coreController)
};

}  // namespace SelectKatakanaName6

}  // namespace MyProject
