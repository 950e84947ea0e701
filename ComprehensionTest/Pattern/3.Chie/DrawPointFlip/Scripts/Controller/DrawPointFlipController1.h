#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupDataCreator/DrawPointSetupDataCreator1.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {

// The model on one side of a centre line, an empty grid on the other shown as its mirror image: the
// child draws the model reflected at the line. The mirror is the display's alone (the right-hand side
// turned half a turn about y), so lines are judged against the model in grid points. Its question and
// result are the copy test's, drawn by the same creator; the level row limits the grid's width.
class DrawPointFlipController1 final : public DrawPointControllerBase<DrawPointSetupData1, DrawPointResultData> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

protected:
    void Feedback(bool isCorrect) override;

private:
    using Base = DrawPointControllerBase<DrawPointSetupData1, DrawPointResultData>;
    Platform::Ref<DrawPoint::SampleArea> m_sampleArea;
    Platform::Ref<Platform::Node> m_drawArea;
    Platform::Ref<Platform::Node> m_sampleAreaRotate;
    Platform::Ref<Platform::Node> m_drawAreaRotate;
    Platform::Ref<DrawPointSetupDataCreator1> m_setupDataCreator;
    float m_scale = 9.0f;

public:
    PLATFORM_FIELDS_BASE(DrawPointFlipController1, Base, m_sampleArea, m_drawArea, m_sampleAreaRotate, m_drawAreaRotate, m_setupDataCreator, m_scale)
};

}  // namespace MyProject
