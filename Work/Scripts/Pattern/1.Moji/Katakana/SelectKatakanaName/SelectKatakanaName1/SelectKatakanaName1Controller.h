#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"

namespace MyProject {

class WorkKatakanaLevel3Master;

namespace SelectKatakanaName1 {

// A katakana of the task row (never ユ or ヲ) circled in a picture's katakana name, a name without voiced
// kana first, among two other letters of the row; the fill core owns the task from there.
class SelectKatakanaName1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row this work cannot ask from
    // (KatakanaNamePictures::Validate); maxLength: the row's longest name.
    static void Validate(const Table& table, const std::string& tableName, int maxLength);
    // The circled letter of the last setup, for a player that answers it.
    const std::string& Katakana() const { return m_katakana; }

    Platform::Ref<FillCharacterCoreController> m_coreController;

private:
    std::shared_ptr<const Table> m_table;
    std::string m_katakana;

public:
    PLATFORM_FIELDS(SelectKatakanaName1Controller, m_coreController)
};

}  // namespace SelectKatakanaName1

}  // namespace MyProject
