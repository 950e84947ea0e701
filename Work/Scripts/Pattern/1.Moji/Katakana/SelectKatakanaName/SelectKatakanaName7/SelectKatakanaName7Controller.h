#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {

class WorkKatakanaLevel3Master;

namespace SelectKatakanaName7 {

// A katakana of the task row (never ユ or ヲ) circled in the name of a picture that begins with (or holds)
// it, written by hand among the row's letters on the writing fill core, which owns the task from there.
class SelectKatakanaName7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row this work cannot ask from
    // (KatakanaNamePictures::Validate).
    static void Validate(const Table& table, const std::string& tableName);

    Platform::Ref<DrawCharacterFillCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectKatakanaName7Controller, m_coreController)
};

}  // namespace SelectKatakanaName7

}  // namespace MyProject
