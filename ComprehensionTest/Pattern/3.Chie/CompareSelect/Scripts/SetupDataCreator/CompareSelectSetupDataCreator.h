#pragma once
#include <memory>
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/SetupData/CompareSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CompareSelect {

using LevelTable = MasterTableObject<ComprehensionTestLevelChoiceCountMaster>;
using PatternTable = MasterTableObject<WorkIroironahikakuPatternMaster>;

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
// Loaded and checked once for the run of the app.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a level without catalogue row,
// with no pattern ids or one without its row, and a comparison row without three different pictures, a
// question or its voice.
void Validate(const LevelTable& levels, const std::string& levelTableName, std::span<const WorkIroironahikakuPatternMaster> patterns,
              const std::string& patternTableName);

// A comparison row of the level, not asked before in the test while any remain, its pictures shuffled.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

    std::string m_masterTable = "Master/comprehension_test_comparison_select_level";
    std::string m_patternMasterTable = "Master/work_iroironahikaku_pattern";
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CompareSelect
