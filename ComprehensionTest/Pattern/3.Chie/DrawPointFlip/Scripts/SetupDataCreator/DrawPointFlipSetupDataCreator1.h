#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/SetupData/DrawPointFlipSetupData1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// As the copy test's creator; the level's stages are refused at load when wider than the result
// cell's spacing table reaches (MAX_WIDTH columns).
class DrawPointFlipSetupDataCreator1 final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int MAX_WIDTH = 3;

    Platform::Task<DrawPointFlipSetupData1> CreateAsync(ComprehensionTestWorkPatternSetupData setupData);
    const std::string& MasterTable() const { return m_masterTable; }

private:
    std::string m_masterTable;

public:
    PLATFORM_FIELDS(DrawPointFlipSetupDataCreator1, m_masterTable)
};

}  // namespace MyProject
