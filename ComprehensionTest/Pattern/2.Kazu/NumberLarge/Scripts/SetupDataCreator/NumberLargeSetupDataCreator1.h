#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestNumberLargeMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberLarge1Masters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/SetupData/NumberLargeSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberLarge {

using LevelRow = ComprehensionTestNumberLarge1Master;
using LevelTable = ComprehensionTestNumberLarge1MasterTableObject;
using PatternRow = ComprehensionTestNumberLarge1PatternMaster;
using PatternTable = ComprehensionTestNumberLarge1PatternMasterTableObject;

struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
// Loaded and checked once for the run of the app.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException "<table> row <row>: <fault>" for a range id used twice, an empty range or
// one with numbers no voice reads (0 to 100), a question row without catalogue row or given twice, fewer than two
// choices or more than four (the 2 x 2 layouts), an empty range list, a range id without row, or a range shorter than
// the choices.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// Draws the numbers of a question, the place of the largest (smallest), the given number and the written level's places.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

    std::string m_masterTable = "Master/comprehension_test_number_large_1";
    std::string m_patternMasterTable = "Master/comprehension_test_number_large_1_pattern";
    // The largest area the written level's places may take.
    int m_maxColumn = 2;
    int m_maxRow = 2;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::NumberLarge
