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

class WorkCharacterSelectAnyNumber1Master;

namespace SelectAnyNumber {

// Numerals of the task row, at different places of it, to be found among pictures only on the
// select-any core of its template, tapped or dragged. The title says "all" when more than one is to
// be found; it has no voice.
class SelectAnyNumberController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterSelectAnyNumber1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    static std::string TitleCase(int numberCount) { return numberCount > 1 ? "all" : "one"; }
    // MasterDataException naming the table and the task for a row without counts, with a character
    // that is no numeral or comes twice, with fewer numerals than its largest count, or with a count
    // the core's screen cannot hold.
    static void Validate(const Table& table, const std::string& tableName, const ISelectAnyCharacterCore& core);

    Platform::Ref<ISelectAnyCharacterCore> m_coreController;

private:
    std::shared_ptr<const Table> m_table;

public:
    PLATFORM_FIELDS(SelectAnyNumberController, m_coreController)
};

}  // namespace SelectAnyNumber

}  // namespace MyProject
