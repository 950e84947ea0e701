#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultCell/DrawPointResultCell1.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointResultCell1, DrawPointResultCell1);

Platform::Task<> DrawPointResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawPointResultData>(resultData);
    const DrawPointSetupData1& question = result->SetupData();
    const DrawPoint::DrawPointStageData& stage = question.m_stageData;
    m_pair = DrawPointResultCells::Setup(this, m_areaSource.Get(), m_areaLayoutSpacing, *result, stage, stage.GetLayoutPositionsByScale(m_scale),
                                         stage.LineDatas(), result->DrawLineDatas(), question.m_angle, question.m_color, false);
    co_return;
}

}  // namespace MyProject
