#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The dot tests' creator. A review asks its question again; otherwise a pattern of the level not asked yet
// in the test run, in a colour not used yet in the app's run. Without a pattern table the level's ids are
// stage files, one model each, no wider than the row's "max_width" columns (0: any width; the mirror level's
// cell has spacings for so many); with one they are its pairs of stages laid on top of each other. The
// level is checked before the first pick.
class DrawPointSetupDataCreator final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<DrawPointSetupData> CreateAsync(ComprehensionTestWorkPatternSetupData setupData);
    const std::string& MasterTable() const { return m_masterTable; }
    const std::string& PatternMasterTable() const { return m_patternMasterTable; }
    // How many models a question of this creator shows: 2 over a pattern table, else 1.
    size_t ModelCount() const { return m_patternMasterTable.empty() ? 1 : 2; }
    // The row's "max_width"; InvalidOperationException for a level without a row.
    static int MaxWidth(const ComprehensionTestWorkPatternSetupData& setupData);

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(DrawPointSetupDataCreator, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject
