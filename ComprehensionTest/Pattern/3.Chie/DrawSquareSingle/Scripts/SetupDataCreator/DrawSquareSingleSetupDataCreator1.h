#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupData/DrawSquareSingleSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class WorkDrawSquare1PatternMaster;

// The question of a level: a review shows its question again; otherwise a pattern of the level's row not
// asked yet in this test run, in a colour not used yet in the app's run. The level's rows are checked
// (PaintStageCheck) before the first pick, so a broken row fails naming table, row and fault.
class DrawSquareSingleSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    DrawSquareSingleSetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData, const PaintStageCheck::Rule& rule);

    // The load check of one level over the tables as named.
    static void CheckLevel(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId,
                           const PaintStageCheck::Rule& rule);

    const std::string& MasterTable() const { return m_masterTable; }
    const std::string& PatternMasterTable() const { return m_patternMasterTable; }

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(DrawSquareSingleSetupDataCreator1, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject
