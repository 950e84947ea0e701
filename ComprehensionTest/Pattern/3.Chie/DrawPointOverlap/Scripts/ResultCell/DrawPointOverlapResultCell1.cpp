#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultCell/DrawPointOverlapResultCell1.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultData/DrawPointOverlapResultData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlapResultCell1, DrawPointOverlapResultCell1);

Platform::Task<> DrawPointOverlapResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawPointOverlapResultData>(resultData);
    const DrawPointOverlapSetupData1& question = result->SetupData();
    const DrawPoint::DrawPointStageData& grid = question.m_stageDatas.at(0);
    m_pair = DrawPointResultCells::Setup(this, m_areaSource.Get(), m_areaLayoutSpacing, *result, grid, grid.GetLayoutPositionsByScale(m_scale),
                                         question.m_stageLineDatas, result->DrawLineDatas(), question.m_angle, question.m_color, false);
    co_return;
}

}  // namespace MyProject
