#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"

namespace MyProject {

// The model and the child's lines side by side (the model on the right for a left-handed child).
class DrawPointResultCell1 final : public DrawPointPairResultCell<DrawPointResultData> {
protected:
    float Spacing(const DrawPoint::DrawPointStageData&) const override { return m_areaLayoutSpacing; }

private:
    float m_areaLayoutSpacing = 110.0f;

public:
    PLATFORM_FIELDS_BASE(DrawPointResultCell1, DrawPointPairResultCell<DrawPointResultData>, m_areaLayoutSpacing)
};

}  // namespace MyProject
