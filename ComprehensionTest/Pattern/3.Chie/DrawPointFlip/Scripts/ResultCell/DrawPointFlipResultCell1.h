#pragma once
#include <vector>
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultData/DrawPointFlipResultData.h"

namespace MyProject {

// The model and the child's lines side by side as the question showed them: the right-hand drawing
// mirrored, the model on the right for a left-handed child.
class DrawPointFlipResultCell1 final : public DrawPointPairResultCell<DrawPointFlipResultData> {
protected:
    // ArgumentOutOfRangeException for a grid wider than the table (the level check refuses such stages).
    float Spacing(const DrawPoint::DrawPointStageData& grid) const override;
    bool IsMirrored() const override { return true; }

private:
    // The distance of the two drawings by grid width 1, 2, 3.
    std::vector<float> m_areaLayoutSpacings{0.0f, 194.0f, 260.0f};

public:
    PLATFORM_FIELDS_BASE(DrawPointFlipResultCell1, DrawPointPairResultCell<DrawPointFlipResultData>, m_areaLayoutSpacings)
};

}  // namespace MyProject
