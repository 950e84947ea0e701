#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupData/DrawSquareSingleSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The row class of a level's pattern table: a shape to copy (WorkDrawSquare1PatternMaster), a shape to mirror
// (WorkDrawSquare3PatternMaster), or two shapes to lay on each other (WorkOverlapGrid1PatternMaster).
enum class DrawSquareSinglePatternKind { COPY, MIRROR, OVERLAP };
PLATFORM_ENUM_NAMES(DrawSquareSinglePatternKind, COPY, MIRROR, OVERLAP)

// The question of a level: a review shows its question again; otherwise a pattern of the level's row not
// asked yet in this test run, in a colour not used yet in the app's run. An overlap pair is turned by a
// random number of quarter turns, both shapes alike, shown in random order; the grid is their union. The
// level's rows are checked (PaintStageCheck) before the first pick, so a broken row fails naming table,
// row and fault.
class DrawSquareSingleSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    DrawSquareSingleSetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData, const PaintStageCheck::Rule& rule);

    // The load check of one level over the tables as named.
    static void CheckLevel(const std::string& levelTable, const std::string& patternTable, DrawSquareSinglePatternKind kind,
                           const std::string& comprehensionTestId, const PaintStageCheck::Rule& rule);
    // Two shapes of one size turned quarterTurns times clockwise, in the order given, and their union.
    static DrawSquareSingleSetupData1 Overlap(const std::string& left, const std::string& right, int quarterTurns, const Platform::Color& color);

    const std::string& MasterTable() const { return m_masterTable; }
    const std::string& PatternMasterTable() const { return m_patternMasterTable; }
    DrawSquareSinglePatternKind PatternKind() const { return m_patternKind; }

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    DrawSquareSinglePatternKind m_patternKind = DrawSquareSinglePatternKind::COPY;

public:
    PLATFORM_FIELDS(DrawSquareSingleSetupDataCreator1, m_masterTable, m_patternMasterTable, m_patternKind)
};

}  // namespace MyProject
