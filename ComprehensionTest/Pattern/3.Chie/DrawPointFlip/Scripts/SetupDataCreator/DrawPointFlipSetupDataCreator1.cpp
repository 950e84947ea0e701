/*
 * Passes the mirror test's result and setup types, its master table and the width limit to the
 * shared stage question helper.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/SetupDataCreator/DrawPointFlipSetupDataCreator1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultData/DrawPointFlipResultData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointFlipSetupDataCreator1, DrawPointFlipSetupDataCreator1);

Platform::Task<DrawPointFlipSetupData1> DrawPointFlipSetupDataCreator1::CreateAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The helper's task is returned as it is. No member is used after the call, so this method
    // needs no test for a destroyed component.
    return DrawPointQuestions::CreateStageSetupAsync<DrawPointFlipResultData, DrawPointFlipSetupData1>(this, m_masterTable, std::move(setupData), MAX_WIDTH);
}

}  // namespace MyProject
