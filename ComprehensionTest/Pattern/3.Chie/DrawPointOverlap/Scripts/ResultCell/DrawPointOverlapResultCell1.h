#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultData/DrawPointOverlapResultData.h"

namespace MyProject {

// The overlapped shape (both models' lines) and the child's lines side by side (the model on the right
// for a left-handed child).
class DrawPointOverlapResultCell1 final : public DrawPointPairResultCell<DrawPointOverlapResultData> {
protected:
    float Spacing(const DrawPoint::DrawPointStageData&) const override { return m_areaLayoutSpacing; }

private:
    float m_areaLayoutSpacing = 110.0f;

public:
    PLATFORM_FIELDS_BASE(DrawPointOverlapResultCell1, DrawPointPairResultCell<DrawPointOverlapResultData>, m_areaLayoutSpacing)
};

}  // namespace MyProject
