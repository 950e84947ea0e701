/*
 * Opens the overlap question with two models and one grid to draw on. SetupAsync awaits the
 * question, computes one set of dot positions from the first stage, draws each model on its own
 * sample area and passes the union of both models' lines to the base's Open. Because the
 * positions, dot count and width are shared, both stages need the same grid size.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/Controller/DrawPointOverlapController1.h"
#include <utility>
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointOverlapGrids.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlapController1, DrawPointOverlapController1);

float DrawPointOverlapController1::LayoutSpacing(int width, int height) const {
    // The five spacings go by position, smallest grid first, so their order must stay the one
    // Spacing expects.
    return DrawPoint::DrawPointOverlapGrids::Spacing({m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4}, width, height);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointOverlapController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Exactly two areas, because the loop below uses the area's index to pick the stage.
    TakeScene(setupData, m_setupDataCreator && m_sampleAreas.size() == 2);
    const Platform::Ref<DrawPointOverlapController1> self(this);
    DrawPointOverlapSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    const DrawPoint::DrawPointStageData& grid = m_setupData->m_stageDatas.at(0);
    const std::vector<glm::vec2> positions = grid.GetLayoutPositionsByLayoutSpacing(LayoutSpacing(grid.Width(), grid.Height()));
    for (size_t k = 0; k < m_sampleAreas.size(); ++k)
        m_sampleAreas[k]->Setup(grid.DotCount(), positions, m_setupData->m_stageDatas.at(k).LineDatas(), grid.Width(), m_setupData->m_angle, m_setupData->m_color);
    // The union is passed rather than grid.LineDatas(), which would hold only the first shown
    // model's part of the shape.
    co_return Open(grid, positions, m_setupData->m_stageLineDatas, DrawPointQuestion::Sound::POCO);
}

void DrawPointOverlapController1::Feedback(bool isCorrect) {
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    for (const auto& area : m_sampleAreas) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(area.Get(), isCorrect);
    if (IWorkVoicePlayer* voice = VoicePlayer()) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voice, isCorrect);
}

}  // namespace MyProject
