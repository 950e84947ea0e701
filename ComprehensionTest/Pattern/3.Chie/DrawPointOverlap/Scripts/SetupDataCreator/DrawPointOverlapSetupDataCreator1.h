#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupData/DrawPointOverlapSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A review asks its question again; otherwise a pattern of the level not asked yet in the test run: its
// two stages (swapped at random when the first says so), their union, a new colour, and the first
// stage's turn. The level's patterns are checked before the first pick.
class DrawPointOverlapSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<DrawPointOverlapSetupData1> CreateAsync(ComprehensionTestWorkPatternSetupData setupData);
    const std::string& MasterTable() const { return m_masterTable; }
    const std::string& PatternMasterTable() const { return m_patternMasterTable; }

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(DrawPointOverlapSetupDataCreator1, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject
