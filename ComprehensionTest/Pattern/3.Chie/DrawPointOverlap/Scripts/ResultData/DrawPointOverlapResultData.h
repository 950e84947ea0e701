#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupData/DrawPointOverlapSetupData1.h"

namespace MyProject {

using DrawPointOverlapResultData = DrawPointLinesResultData<DrawPointOverlapSetupData1>;

// The cell draws the overlapped shape on the first stage's grid.
inline DrawPointResultView ViewOf(const DrawPointOverlapSetupData1& question) {
    return {&question.m_stageDatas.at(0), &question.m_stageLineDatas, question.m_angle, question.m_color};
}

}  // namespace MyProject
