#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupData/DrawPointSetupData1.h"

namespace MyProject {

using DrawPointResultData = DrawPointLinesResultData<DrawPointSetupData1>;

}  // namespace MyProject
