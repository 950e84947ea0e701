/*
 * Puts a dot-joining question on the screen and passes the child's answer to the scene. SetupAsync
 * awaits the question from its creator, reads the level row, works out one list of dot positions
 * for models and dots alike, and hands the lines to DrawPointQuestion, which judges them as they
 * are drawn. The decide button leads to AnswerAsync, which leaves the order of feedback, delay and
 * report to DrawPointDecide and supplies the first and last as callbacks. AnswerAsync relies on
 * the setup data and scene that SetupAsync stores.
 */
#include "ComprehensionTest/Common/DrawPoint/DrawPointController.h"
#include <algorithm>
#include <memory>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointOverlapGrids.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointController, DrawPointController);

namespace {

// Only y is replaced; the angles about x and z stay as the template has them.
void SetEulerY(Platform::Node* node, float y) {
    glm::vec3 euler = node->LocalEulerAngles();
    euler.y = y;
    node->SetLocalEulerAngles(euler);
}

void SetX(Platform::Node* node, float x) {
    glm::vec3 p = node->LocalPosition();
    p.x = x;
    node->SetLocalPosition(p);
}

// Any other value counts as NONE, which silences refused lines as well as accepted ones.
DrawPointQuestion::Sound SoundOf(const WorkRow& row) {
    if (row.Is("line_sound", "clip")) return DrawPointQuestion::Sound::CLIP;
    if (row.Is("line_sound", "poco")) return DrawPointQuestion::Sound::POCO;
    return DrawPointQuestion::Sound::NONE;
}

}  // namespace

// The five spacings are passed by position, from 2x2 up to 4x4. They are plain floats, so a
// swapped pair would still compile and space the wrong grid size.
float DrawPointController::LayoutSpacing(int width, int height) const {
    return DrawPoint::DrawPointOverlapGrids::Spacing({m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4}, width, height);
}

// With the default m_scale of 9, "longer_side" spaces a 4x3 grid at 9 / 4 = 2.25. A row that names
// neither "grid" nor "longer_side" is laid out by m_scale alone.
std::vector<glm::vec2> DrawPointController::Positions(const DrawPoint::DrawPointStageData& grid, const WorkRow& row) const {
    if (row.Is("spacing", "grid")) return grid.GetLayoutPositionsByLayoutSpacing(LayoutSpacing(grid.Width(), grid.Height()));
    if (row.Is("spacing", "longer_side"))
        return LayoutPositionCalculator::GetPositions(grid.DotCount(), grid.Width(), m_scale / static_cast<float>(std::max(grid.Width(), grid.Height())));
    return grid.GetLayoutPositionsByScale(m_scale);
}

// The model at -d and the drawing at +d, one grid span apart about the parent's centre; the right-hand side
// is always the one turned over.
void DrawPointController::StandMirrored(const std::vector<glm::vec2>& positions, bool isLeftHanded) {
    // Needs at least one position. With x running from -3 to 3 the span is 6 and d is 3: the model
    // goes to -3 and the drawing to 3, or the other way round for a left-handed child.
    const auto [minX, maxX] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    float d = (maxX->x - minX->x) * 0.5f;
    SetEulerY(m_sampleAreaRotate.Get(), isLeftHanded ? 180.0f : 0.0f);
    SetEulerY(m_drawAreaRotate.Get(), isLeftHanded ? 0.0f : 180.0f);
    // The sign swaps the sides, and the two angles above swap with it, so the turned side ends up
    // on the right in both cases.
    if (isLeftHanded) d = -d;
    SetX(m_sampleAreas.front()->GetNode(), -d);
    SetX(m_drawArea.Get(), d);
}

// The scene and the template's parts are checked before the first await, so a broken template
// fails before any question is created. What only a mirrored level needs is checked once the row
// is known.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawPointController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    const bool hasAreas = !m_sampleAreas.empty() && std::all_of(m_sampleAreas.begin(), m_sampleAreas.end(), [](const auto& area) { return bool(area); });
    if (!m_setupDataCreator || !hasAreas || !m_drawPointComponent || !m_dotSource || !m_dotParent)
        throw Platform::InvalidOperationException(GetNode()->Name() + ": the template lacks its creator, grid, dots or models");
    // The loop over the sample areas below takes one stage per area by index, so the two counts
    // have to agree.
    if (m_setupDataCreator->ModelCount() != m_sampleAreas.size())
        throw Platform::InvalidOperationException(GetNode()->Name() + ": " + std::to_string(m_sampleAreas.size()) + " sample areas for questions of " +
                                                  std::to_string(m_setupDataCreator->ModelCount()) + " models");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    // The screen may be destroyed while the creator is loading. This Ref lives in the coroutine
    // and tells so afterwards, when the members can no longer be asked.
    const Platform::Ref<DrawPointController> self(this);
    DrawPointSetupData data = co_await m_setupDataCreator->CreateAsync(setupData);
    // Has to come before any member is touched again; a screen that is gone gives back an empty
    // result.
    if (!self) co_return ComprehensionTestWorkPatternSetupReturnData();
    m_setupData = std::move(data);
    // The row is read once the question is drawn, so a review of another record fails on its cast first.
    if (!setupData.HasRow()) throw Platform::InvalidOperationException(GetNode()->Name() + ": the level is no level row");
    const WorkRow& row = setupData.Row();
    const bool isMirrored = row.Bool("mirrored");
    // These three parts may be missing from a template whose levels are not mirrored.
    if (isMirrored && (!m_drawArea || !m_sampleAreaRotate || !m_drawAreaRotate))
        throw Platform::InvalidOperationException(GetNode()->Name() + ": a mirrored level's template lacks its drawing area or turning holders");
    m_fadeOnRight = row.Bool("fade_on_right");
    // A value other than "first" or "all" means no tween.
    m_modelTween = row.Is("model_tween", "first") ? ModelTween::FIRST : row.Is("model_tween", "all") ? ModelTween::ALL : ModelTween::NONE;

    const DrawPoint::DrawPointStageData& grid = m_setupData->Grid();
    const std::vector<glm::vec2> positions = Positions(grid, row);
    if (isMirrored) StandMirrored(positions, setupData.IsLeftHanded());
    // Every model on the grid's own positions, so grid points mean the same on all of them.
    for (size_t k = 0; k < m_sampleAreas.size(); ++k)
        m_sampleAreas[k]->Setup(grid.DotCount(), positions, m_setupData->m_stageDatas.at(k).LineDatas(), grid.Width(), m_setupData->m_angle, m_setupData->m_color);
    // The dots get the positions and angle the models got, so a dot and the model point it stands
    // for stay in line.
    m_dots = DrawPoint::DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), grid, positions, m_setupData->m_angle);
    m_question.Setup(*m_drawPointComponent, m_setupData->m_stageLineDatas, m_setupData->m_color, m_workVoicePlayer, SoundOf(row), m_audioClip);
    // A template without a decide button is accepted; AnswerAsync can still be called directly.
    // The handler holds a Ref because the button may outlive this controller.
    if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });
    m_scene->SetTitleText(row.Title().text, row.Title().voices);
    // Capturing this is enough here: the lambda is used up in the return below, with no await in
    // between.
    const auto forced = [this](ComprehensionTestAnswerResultType type, std::vector<DrawPoint::DrawPointStageLineData> lines) {
        return std::make_shared<const DrawPointResultData>(m_status, type, *m_setupData, std::move(lines));
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT, m_question.ModelLines()),
                                                          forced(ComprehensionTestAnswerResultType::INCORRECT, m_question.AllButFirst()), nullptr);
}

Platform::Task<> DrawPointController::AnswerAsync() {
    // Without a question the scene is passed as null, and RunAsync returns on that before it would
    // call the empty callbacks.
    if (!m_setupData) return DrawPointDecide::RunAsync(this, nullptr, false, nullptr, nullptr);
    // Both callbacks hold a plain this. RunAsync calls this one before its first await and the
    // result one only after finding the controller still alive.
    auto feedback = [this](bool isCorrect) { Feedback(isCorrect); };
    auto result = [this](bool isCorrect) -> ComprehensionTestResultPtr {
        return std::make_shared<const DrawPointResultData>(m_status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect),
                                                           *m_setupData, m_question.DrawnLines());
    };
    return DrawPointDecide::RunAsync(this, m_scene, m_question.IsFinished(), std::move(feedback), std::move(result));
}

// Nothing here is awaited: the effects are started and the method returns, so the answer delay
// runs while they play.
void DrawPointController::Feedback(bool isCorrect) {
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    // The flag only allows the fade; isCorrect goes along, so a wrong answer on such a level
    // leaves the models visible.
    if (m_fadeOnRight)
        for (const auto& area : m_sampleAreas) TweenFadeOutOneShotExtensionMethods::PlayFadeOutAllIf(area.Get(), isCorrect);
    for (const auto& area : m_sampleAreas) {
        if (m_modelTween == ModelTween::FIRST) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(area.Get(), isCorrect);
        if (m_modelTween == ModelTween::ALL) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(area.Get(), isCorrect);
    }
    // The voice player is optional, and without one the answer has no sound.
    if (IWorkVoicePlayer* voice = m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voice, isCorrect);
    if (m_fadeOnRight) TweenFadeOutOneShotExtensionMethods::PlayFadeOutIf(Dots(), isCorrect);
}

}  // namespace MyProject
