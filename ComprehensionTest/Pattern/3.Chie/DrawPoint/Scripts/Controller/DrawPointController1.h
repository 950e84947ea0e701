#pragma once
#include <string>
#include "ComprehensionTest/Common/DrawPoint/DrawPointScreens.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/SetupDataCreator/DrawPointSetupDataCreator1.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {

// A model shape on a dot grid beside an empty grid of its size: the child joins dots (a line off the
// model is refused as it is drawn) and taps decide; every model line drawn is right.
class DrawPointController1 final : public DrawPointControllerBase<DrawPointSetupData1, DrawPointResultData> {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

protected:
    void Feedback(bool isCorrect) override;

private:
    using Base = DrawPointControllerBase<DrawPointSetupData1, DrawPointResultData>;
    Platform::Ref<DrawPoint::SampleArea> m_sampleArea;
    // The sound of an accepted line.
    std::string m_audioClip;
    Platform::Ref<DrawPointSetupDataCreator1> m_setupDataCreator;
    float m_scale = 9.0f;

public:
    PLATFORM_FIELDS_BASE(DrawPointController1, Base, m_sampleArea, m_audioClip, m_setupDataCreator, m_scale)
};

}  // namespace MyProject
