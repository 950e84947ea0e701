/*
 * Lays out the mirror question and shows its feedback. SetupAsync awaits the question, spaces the
 * dots by the grid's longer side, turns and places the two halves according to the child's hand,
 * then draws the model and passes the same positions and lines to the base's Open. Only the node
 * transforms differ between the halves; the positions and lines themselves are not mirrored.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/Controller/DrawPointFlipController1.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"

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
    TakeScene(setupData, m_setupDataCreator && m_sampleArea && m_drawArea && m_sampleAreaRotate && m_drawAreaRotate);
    const Platform::Ref<DrawPointFlipController1> self(this);
    DrawPointSetupData1 data = co_await m_setupDataCreator->CreateAsync(setupData);
    // After the await the component may be gone, so no member is touched before this test.
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    const DrawPoint::DrawPointStageData& stage = m_setupData->m_stageData;

    // m_scale is divided by the longer side, so larger grids get closer dots: with 9, a 3 x 2 grid
    // gets 9 / 3 = 3 and a 2 x 2 grid 4.5.
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(stage.DotCount(), stage.Width(), m_scale / static_cast<float>(std::max(stage.Width(), stage.Height())));
    // d is half the distance between the outermost columns: columns at x -3, 0 and 3 give d = 3.
    // positions must not be empty, since both iterators are dereferenced.
    const auto [minX, maxX] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    float d = (maxX->x - minX->x) * 0.5f;
    // The right-hand side is always the mirrored one.
    const bool isLeftHanded = setupData.IsLeftHanded();
    SetEuler(m_sampleAreaRotate.Get(), isLeftHanded ? 180.0f : 0.0f);
    SetEuler(m_drawAreaRotate.Get(), isLeftHanded ? 0.0f : 180.0f);
    // The sign swaps the sides. With d = 3 the model goes to x -3 and the drawing to 3; for a
    // left-handed child the model goes to 3 and the drawing to -3.
    if (isLeftHanded) d = -d;
    SetX(m_sampleArea->GetNode(), -d);
    SetX(m_drawArea.Get(), d);

    m_sampleArea->Setup(stage.DotCount(), positions, stage.LineDatas(), stage.Width(), m_setupData->m_angle, m_setupData->m_color);
    co_return Open(stage, positions, stage.LineDatas(), DrawPointQuestion::Sound::NONE);
}

void DrawPointFlipController1::Feedback(bool isCorrect) {
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAllIf(m_sampleArea.Get(), isCorrect);
    if (IWorkVoicePlayer* voice = VoicePlayer()) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voice, isCorrect);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutIf(Dots(), isCorrect);
}

}  // namespace MyProject
