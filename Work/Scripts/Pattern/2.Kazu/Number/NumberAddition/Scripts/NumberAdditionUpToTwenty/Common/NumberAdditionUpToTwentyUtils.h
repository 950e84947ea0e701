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

namespace MyProject::NumberAdditionUpToTwenty {

// The problem picker of the works up to twenty, stored as an asset (".uptotwenty.json") that names its
// two tables by resource path. A pattern id of the task table is a total. The tables are read on first
// use and kept with the asset.
class NumberAdditionUpToTwentyUtils final : public Platform::Object {
public:
    NumberAdditionUpToTwentyUtils(std::string masterTable, std::string patternMasterTable);

    // Reads {"m_masterTable": ..., "m_patternMasterTable": ...}; throws naming sourceName when damaged.
    static std::shared_ptr<NumberAdditionUpToTwentyUtils> Parse(const std::string& text, const std::string& sourceName);

    const WorkTaskPatternMasterTableObject& Tasks() const;
    const WorkNumberAddition1PatternMasterTableObject& Problems() const;

    // The task's row, a pattern id not drawn yet in this work scene, and a random problem with that
    // total; nullptr when no problem has it. A task id without a row throws.
    const WorkNumberAddition1PatternMaster* GetPatternMaster(const WorkMixPatternSetupData& setupData) const;
    // The same among the problems whose left number is above ten.
    const WorkNumberAddition1PatternMaster* GetPatternMaster2(const WorkMixPatternSetupData& setupData) const;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    mutable std::shared_ptr<WorkTaskPatternMasterTableObject> m_tasks;
    mutable std::shared_ptr<WorkNumberAddition1PatternMasterTableObject> m_problems;
};

// Which of the two picks a work takes.
enum class PickRule { AnyRow, LeftAboveTen };

// The work's step: the problem of the template's utils by the rule; InvalidOperationException when the
// template names none or no problem fits the drawn total, so the host reports the task.
const WorkNumberAddition1PatternMaster& PickPatternMaster(const Platform::AssetRef<NumberAdditionUpToTwentyUtils>& utils,
                                                          const WorkMixPatternSetupData& setupData, PickRule rule);

}  // namespace MyProject::NumberAdditionUpToTwenty
