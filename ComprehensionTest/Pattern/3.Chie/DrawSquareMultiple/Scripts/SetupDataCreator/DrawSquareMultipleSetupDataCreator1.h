#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/SetupData/DrawSquareMultipleSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The question of a level: a review shows its question again; otherwise a pattern of the level's row not
// asked yet in this test run, with a colour row for its colour count not used yet in the app's run (one that
// uses white only for a grid with white squares), its colours shuffled. The level's rows are checked before
// the first pick: the painting grid check by the longer side, a square to paint, an offset for the height
// and a colour row for every grid, naming table, row and fault.
class DrawSquareMultipleSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    DrawSquareMultipleSetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData, const PaintStageCheck::Rule& rule, int offsetCount);

    static void CheckLevel(const std::string& levelTable, const std::string& patternTable, const std::string& colorTable,
                           const std::string& comprehensionTestId, const PaintStageCheck::Rule& rule, int offsetCount);

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    std::string m_colorMasterTable;

public:
    PLATFORM_FIELDS(DrawSquareMultipleSetupDataCreator1, m_masterTable, m_patternMasterTable, m_colorMasterTable)
};

}  // namespace MyProject
