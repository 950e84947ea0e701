#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/SetupData/DrawPointFlipSetupData1.h"

namespace MyProject {

using DrawPointFlipResultData = DrawPointLinesResultData<DrawPointFlipSetupData1>;

}  // namespace MyProject
