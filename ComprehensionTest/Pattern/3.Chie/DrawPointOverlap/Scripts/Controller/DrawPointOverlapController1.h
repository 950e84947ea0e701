#pragma once
#include <vector>
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultData/DrawPointOverlapResultData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/SetupDataCreator/DrawPointOverlapSetupDataCreator1.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {

// Two model shapes, each on its own grid, and one empty grid of their size: the child draws the shape
// the two make laid on top of each other (a line of neither is refused as it is drawn) and taps decide.
class DrawPointOverlapController1 final : public DrawPointControllerBase<DrawPointOverlapSetupData1, DrawPointOverlapResultData> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The dot spacing of a Width x Height grid; ArgumentOutOfRangeException for a grid without one.
    float LayoutSpacing(int width, int height) const;

protected:
    void Feedback(bool isCorrect) override;

private:
    using Base = DrawPointControllerBase<DrawPointOverlapSetupData1, DrawPointOverlapResultData>;
    std::vector<Platform::Ref<DrawPoint::SampleArea>> m_sampleAreas;
    Platform::Ref<DrawPointOverlapSetupDataCreator1> m_setupDataCreator;
    float m_scale_2_2 = 4.5f;
    float m_scale_2_3 = 3.0f;
    float m_scale_3_3 = 3.0f;
    float m_scale_3_4 = 3.0f;
    float m_scale_4_4 = 3.0f;

public:
    PLATFORM_FIELDS_BASE(DrawPointOverlapController1, Base, m_sampleAreas, m_setupDataCreator, m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4)
};

}  // namespace MyProject
