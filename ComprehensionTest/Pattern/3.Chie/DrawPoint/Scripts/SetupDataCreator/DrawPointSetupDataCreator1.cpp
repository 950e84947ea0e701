#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupDataCreator/DrawPointSetupDataCreator1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointSetupDataCreator1, DrawPointSetupDataCreator1);

Platform::Task<DrawPointSetupData1> DrawPointSetupDataCreator1::CreateAsync(ComprehensionTestWorkPatternSetupData setupData) {
    return DrawPointQuestions::CreateStageSetupAsync<DrawPointResultData, DrawPointSetupData1>(this, m_masterTable, std::move(setupData), 0);
}

}  // namespace MyProject
