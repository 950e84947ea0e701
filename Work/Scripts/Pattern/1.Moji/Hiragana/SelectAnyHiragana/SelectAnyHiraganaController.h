#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/ISelectAnyCharacterCore.h"

namespace MyProject {

class WorkCharacterSelectAnyHiragana1Master;

namespace SelectAnyHiragana {

// Hiragana of the task row, not drawn before in the work scene, to be found among pictures and (by
// the row) numerals on the select-any core of its template, tapped or dragged. The counts are drawn
// from the row's lists; the title says "all" when more than one is to be found.
class SelectAnyHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterSelectAnyHiragana1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // The row's title case for a count of hiragana to find.
    static std::string TitleCase(int hiraganaCount) { return hiraganaCount > 1 ? "all" : "one"; }
    // MasterDataException naming the table and the task for a row without counts, with a character
    // that is no plain hiragana or comes twice, with fewer hiragana than its largest count, or with
    // a pair of counts the core's screen cannot hold.
    static void Validate(const Table& table, const std::string& tableName, const ISelectAnyCharacterCore& core);

    Platform::Ref<ISelectAnyCharacterCore> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectAnyHiraganaController, m_coreController)
};

}  // namespace SelectAnyHiragana

}  // namespace MyProject
