#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"

namespace MyProject {

class WorkKatakanaLevel3Master;

namespace SelectKatakana4 {

// A katakana of the task row (never ユ or ヲ) left open in a picture's katakana name, its card beside one
// of another of the 46 katakana; the drag core owns the task from there.
class SelectKatakanaName4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row this work cannot ask from
    // (KatakanaNamePictures::Validate); maxLength: the row's longest name.
    static void Validate(const Table& table, const std::string& tableName, int maxLength);

    Platform::Ref<DragCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectKatakanaName4Controller, m_coreController)
};

}  // namespace SelectKatakana4

}  // namespace MyProject
