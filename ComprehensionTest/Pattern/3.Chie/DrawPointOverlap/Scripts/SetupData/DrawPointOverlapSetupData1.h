#pragma once
#include <vector>
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject {

// One question of the overlap test: the two model stages in display order, the union of their lines
// (each once, the first stage's first), the colour and the turn of the grids.
struct DrawPointOverlapSetupData1 {
    std::vector<DrawPoint::DrawPointStageData> m_stageDatas;
    std::vector<DrawPoint::DrawPointStageLineData> m_stageLineDatas;
    Platform::Color m_color{1, 1, 1, 1};
    float m_angle = 0.0f;
};

}  // namespace MyProject
