#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultCell/DrawPointFlipResultCell1.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultData/DrawPointFlipResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointFlipResultCell1, DrawPointFlipResultCell1);

Platform::Task<> DrawPointFlipResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawPointFlipResultData>(resultData);
    const DrawPointFlipSetupData1& question = result->SetupData();
    const DrawPoint::DrawPointStageData& stage = question.m_stageData;
    const size_t column = static_cast<size_t>(stage.Width() - 1);
    if (column >= m_areaLayoutSpacings.size())
        throw Platform::ArgumentOutOfRangeException("a mirror result cell has no spacing for a grid " + std::to_string(stage.Width()) + " wide");
    m_pair = DrawPointResultCells::Setup(this, m_areaSource.Get(), m_areaLayoutSpacings[column], *result, stage, stage.GetLayoutPositionsByScale(m_scale),
                                         stage.LineDatas(), result->DrawLineDatas(), question.m_angle, question.m_color, true);
    co_return;
}

}  // namespace MyProject
