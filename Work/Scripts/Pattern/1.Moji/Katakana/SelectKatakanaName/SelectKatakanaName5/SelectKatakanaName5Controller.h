#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"

namespace MyProject {

class WorkKatakanaLevel3Master;

namespace SelectKatakanaName5 {

// A picture whose katakana name begins with (or holds) a katakana of the task row (never ユ or ヲ), joined
// by a line to its name beside another name that holds the same letter; the drag-connect core owns the
// task from there.
class SelectKatakanaName5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row this work cannot ask from
    // (KatakanaNamePictures::Validate); maxLength: the row's longest name.
    static void Validate(const Table& table, const std::string& tableName, int maxLength);
    // The picture's own name of the last setup, for a player that joins it.
    const std::string& CorrectText() const { return m_correctText; }

    Platform::Ref<DragConnectCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;
    std::string m_correctText;

public:
    PLATFORM_FIELDS(SelectKatakanaName5Controller, m_coreController)
};

}  // namespace SelectKatakanaName5

}  // namespace MyProject
