#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/Controller/DrawPointController1.h"
#include <utility>
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultData/DrawPointResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointController1, DrawPointController1);

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator || !m_drawPointComponent || !m_sampleArea)
        throw Platform::InvalidOperationException("DrawPointController1: the template lacks its creator, grid or model");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    const Platform::Ref<DrawPointController1> self(this);
    DrawPointSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    const DrawPoint::DrawPointStageData& stage = m_setupData->m_stageData;
    const Platform::Color color = m_setupData->m_color;
    const float angle = m_setupData->m_angle;

    const std::vector<glm::vec2> positions = stage.GetLayoutPositionsByScale(m_scale);
    m_sampleArea->Setup(stage, positions, angle, color);
    m_dots = DrawPoint::DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), stage, positions, angle);
    m_question.Setup(*m_drawPointComponent, stage.LineDatas(), color, m_workVoicePlayer, DrawPointQuestion::Sound::CLIP, m_audioClip);
    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });
    m_scene->SetTitleText(m_titleText, m_titleVoices);

    const auto forced = [this](ComprehensionTestAnswerResultType type, std::vector<DrawPoint::DrawPointStageLineData> lines) {
        return std::make_shared<const DrawPointResultData>(m_status, type, *m_setupData, std::move(lines));
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT, m_question.ModelLines()),
                                                          forced(ComprehensionTestAnswerResultType::INCORRECT, m_question.AllButFirst()), nullptr);
}

Platform::Task<> DrawPointController1::AnswerAsync() {
    if (!m_setupData) return DrawPointDecide::RunAsync(this, nullptr, false, nullptr, nullptr);
    auto feedback = [this](bool isCorrect) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect));
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutAllIf(m_sampleArea.Get(), isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleArea.Get(), isCorrect);
        if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutIf(m_dots, isCorrect);
    };
    auto result = [this](bool isCorrect) -> ComprehensionTestResultPtr {
        return std::make_shared<const DrawPointResultData>(m_status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect),
                                                           *m_setupData, m_question.DrawnLines());
    };
    return DrawPointDecide::RunAsync(this, m_scene, m_question.IsFinished(), std::move(feedback), std::move(result));
}

}  // namespace MyProject
