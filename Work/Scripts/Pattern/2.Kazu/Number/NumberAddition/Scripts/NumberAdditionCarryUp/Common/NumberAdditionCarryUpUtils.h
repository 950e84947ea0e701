#pragma once
#include <memory>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Serialization/AssetRef.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::NumberAdditionCarryUp {

// The problem picker the carrying works share, stored as an asset (".carryup.json") that names its two
// tables by resource path. A pattern id of the task table is a total: the id N picks a problem whose
// TotalNumber is N. The tables are read on first use and kept with the asset.
class NumberAdditionCarryUpUtils final : public Platform::Object {
public:
    NumberAdditionCarryUpUtils(std::string masterTable, std::string patternMasterTable);

    // Reads {"m_masterTable": ..., "m_patternMasterTable": ...}; throws naming sourceName when damaged.
    static std::shared_ptr<NumberAdditionCarryUpUtils> Parse(const std::string& text, const std::string& sourceName);

    const std::string& MasterTable() const { return m_masterTable; }
    const std::string& PatternMasterTable() const { return m_patternMasterTable; }
    const WorkTaskPatternMasterTableObject& Tasks() const;
    const WorkNumberAddition1PatternMasterTableObject& Problems() const;

    // The task's row, a pattern id not drawn yet in this work scene, and a random problem with that
    // total; nullptr when no problem has it. A task id without a row throws.
    const WorkNumberAddition1PatternMaster* GetPatternMaster(const WorkMixPatternSetupData& setupData) const;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    mutable std::shared_ptr<WorkTaskPatternMasterTableObject> m_tasks;
    mutable std::shared_ptr<WorkNumberAddition1PatternMasterTableObject> m_problems;
};

// The carrying works' step: the problem of the template's utils; InvalidOperationException when the
// template names none or no problem has the drawn total, so the host reports the task.
const WorkNumberAddition1PatternMaster& PickPatternMaster(const Platform::AssetRef<NumberAdditionCarryUpUtils>& utils,
                                                          const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::NumberAdditionCarryUp
