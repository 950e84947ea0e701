#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/Controller/DrawPointOverlapController1.h"
#include <utility>
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultData/DrawPointOverlapResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointOverlapGrids.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlapController1, DrawPointOverlapController1);

float DrawPointOverlapController1::LayoutSpacing(int width, int height) const {
    return DrawPoint::DrawPointOverlapGrids::Spacing({m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4}, width, height);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointOverlapController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator || !m_drawPointComponent || m_sampleAreas.size() != 2)
        throw Platform::InvalidOperationException("DrawPointOverlapController1: the template lacks its creator, grid or two models");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    const Platform::Ref<DrawPointOverlapController1> self(this);
    DrawPointOverlapSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    const DrawPoint::DrawPointStageData& grid = m_setupData->m_stageDatas.at(0);
    const Platform::Color color = m_setupData->m_color;
    const float angle = m_setupData->m_angle;

    const std::vector<glm::vec2> positions = grid.GetLayoutPositionsByLayoutSpacing(LayoutSpacing(grid.Width(), grid.Height()));
    for (size_t k = 0; k < m_sampleAreas.size(); ++k)
        m_sampleAreas[k]->Setup(grid.DotCount(), positions, m_setupData->m_stageDatas.at(k).LineDatas(), grid.Width(), angle, color);
    DrawPoint::DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), grid, positions, angle);
    m_question.Setup(*m_drawPointComponent, m_setupData->m_stageLineDatas, color, m_workVoicePlayer, DrawPointQuestion::Sound::POCO);
    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });
    m_scene->SetTitleText(m_titleText, m_titleVoices);

    const auto forced = [this](ComprehensionTestAnswerResultType type, std::vector<DrawPoint::DrawPointStageLineData> lines) {
        return std::make_shared<const DrawPointOverlapResultData>(m_status, type, *m_setupData, std::move(lines));
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT, m_question.ModelLines()),
                                                          forced(ComprehensionTestAnswerResultType::INCORRECT, m_question.AllButFirst()), nullptr);
}

Platform::Task<> DrawPointOverlapController1::AnswerAsync() {
    if (!m_setupData) return DrawPointDecide::RunAsync(this, nullptr, false, nullptr, nullptr);
    auto feedback = [this](bool isCorrect) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect));
        for (const auto& area : m_sampleAreas) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(area.Get(), isCorrect);
        if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
    };
    auto result = [this](bool isCorrect) -> ComprehensionTestResultPtr {
        return std::make_shared<const DrawPointOverlapResultData>(m_status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect),
                                                                  *m_setupData, m_question.DrawnLines());
    };
    return DrawPointDecide::RunAsync(this, m_scene, m_question.IsFinished(), std::move(feedback), std::move(result));
}

}  // namespace MyProject
