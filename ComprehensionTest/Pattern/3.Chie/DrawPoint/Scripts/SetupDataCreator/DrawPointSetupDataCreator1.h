#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupData/DrawPointSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The creator of the copy and the mirror tests. A review asks its question again; otherwise a stage of the
// level not asked yet in the test run, in a colour not used yet in the app's run. The level's stage files
// are checked before the first pick, no wider than its row's "max_width" columns (0: any width; the mirror
// level's result cell has spacings for so many).
class DrawPointSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<DrawPointSetupData1> CreateAsync(ComprehensionTestWorkPatternSetupData setupData);
    const std::string& MasterTable() const { return m_masterTable; }
    // The row's "max_width"; InvalidOperationException for a level without a row.
    static int MaxWidth(const ComprehensionTestWorkPatternSetupData& setupData);

private:
    std::string m_masterTable;

public:
    PLATFORM_FIELDS(DrawPointSetupDataCreator1, m_masterTable)
};

}  // namespace MyProject
