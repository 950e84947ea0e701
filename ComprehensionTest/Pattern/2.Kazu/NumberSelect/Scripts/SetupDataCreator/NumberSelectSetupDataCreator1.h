#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupData/NumberSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberSelect {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;

// The load check: InvalidOperationException naming the table, the row and the fault for a level whose choice count is
// below 2, whose number list is empty or broken, holds a number outside 1 to 9, or a number with no other list number
// within 2 (its question would offer one choice).
void Validate(const LevelTable& levels, const std::string& levelTableName);
// The level table by resource path, loaded and checked once for the run of the app.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// A new question of the level, drawn from the app-wide pickers.
SetupData1 DrawQuestion(const ComprehensionTestLevelChoiceCountMaster& level);

// A group size drawn from the level's numbers, its near numbers as the other choices, a picture and a layout per choice.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;

private:
    std::string m_masterTable = "Master/comprehension_test_number_select_level";

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

}  // namespace MyProject::NumberSelect
