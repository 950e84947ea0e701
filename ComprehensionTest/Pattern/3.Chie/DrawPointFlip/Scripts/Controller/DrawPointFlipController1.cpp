#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/Controller/DrawPointFlipController1.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultData/DrawPointFlipResultData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointFlipController1, DrawPointFlipController1);

namespace {

void SetEuler(Platform::Node* node, float y) {
    glm::vec3 euler = node->LocalEulerAngles();
    euler.y = y;
    node->SetLocalEulerAngles(euler);
}

void SetX(Platform::Node* node, float x) {
    glm::vec3 p = node->LocalPosition();
    p.x = x;
    node->SetLocalPosition(p);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointFlipController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator || !m_drawPointComponent || !m_sampleArea || !m_drawArea || !m_sampleAreaRotate || !m_drawAreaRotate)
        throw Platform::InvalidOperationException("DrawPointFlipController1: the template lacks its creator, grid, model or holders");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    const Platform::Ref<DrawPointFlipController1> self(this);
    DrawPointFlipSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    const DrawPoint::DrawPointStageData& stage = m_setupData->m_stageData;
    const Platform::Color color = m_setupData->m_color;
    const float angle = m_setupData->m_angle;

    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(stage.DotCount(), stage.Width(), m_scale / static_cast<float>(std::max(stage.Width(), stage.Height())));
    const auto [minX, maxX] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    float d = (maxX->x - minX->x) * 0.5f;
    // The right-hand side is always the mirrored one.
    const bool isLeftHanded = setupData.IsLeftHanded();
    SetEuler(m_sampleAreaRotate.Get(), isLeftHanded ? 180.0f : 0.0f);
    SetEuler(m_drawAreaRotate.Get(), isLeftHanded ? 0.0f : 180.0f);
    if (isLeftHanded) d = -d;
    SetX(m_sampleArea->GetNode(), -d);
    SetX(m_drawArea.Get(), d);

    m_sampleArea->Setup(stage.DotCount(), positions, stage.LineDatas(), stage.Width(), angle, color);
    m_dots = DrawPoint::DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), stage, positions, angle);
    m_question.Setup(*m_drawPointComponent, stage.LineDatas(), color, m_workVoicePlayer, DrawPointQuestion::Sound::NONE);
    m_scene->SetTitleText(m_titleText, m_titleVoices);
    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });

    const auto forced = [this](ComprehensionTestAnswerResultType type, std::vector<DrawPoint::DrawPointStageLineData> lines) {
        return std::make_shared<const DrawPointFlipResultData>(m_status, type, *m_setupData, std::move(lines));
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT, m_question.ModelLines()),
                                                          forced(ComprehensionTestAnswerResultType::INCORRECT, m_question.AllButFirst()), nullptr);
}

Platform::Task<> DrawPointFlipController1::AnswerAsync() {
    if (!m_setupData) return DrawPointDecide::RunAsync(this, nullptr, false, nullptr, nullptr);
    auto feedback = [this](bool isCorrect) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect));
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutAllIf(m_sampleArea.Get(), isCorrect);
        if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutIf(m_dots, isCorrect);
    };
    auto result = [this](bool isCorrect) -> ComprehensionTestResultPtr {
        return std::make_shared<const DrawPointFlipResultData>(m_status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect),
                                                               *m_setupData, m_question.DrawnLines());
    };
    return DrawPointDecide::RunAsync(this, m_scene, m_question.IsFinished(), std::move(feedback), std::move(result));
}

}  // namespace MyProject
