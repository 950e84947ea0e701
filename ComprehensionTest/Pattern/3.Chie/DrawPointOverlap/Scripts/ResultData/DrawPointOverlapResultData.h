#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupData/DrawPointOverlapSetupData1.h"

namespace MyProject {

using DrawPointOverlapResultData = DrawPointLinesResultData<DrawPointOverlapSetupData1>;

}  // namespace MyProject
