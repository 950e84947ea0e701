/*
 * Runs a task in which a model is drawn as its mirror image on the other side of a centre line.
 * SetupAsync loads a stage, places the two areas side by side according to the drawing hand, turns
 * the right-hand one about the vertical axis, and fills both from the same positions and angle.
 * The gesture then passes joined pairs of dots to AnswerAsync, which compares them with the
 * model's own lines, since the mirroring exists only in the display. The line that completes the
 * figure starts two rounds of effects before the scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPointFlip1/DrawPointFlip1Controller.h"
#include <algorithm>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"

namespace MyProject::DrawPoint::DrawPointFlip1 {

PLATFORM_REGISTER_COMPONENT(DrawPointFlip1Controller, DrawPointFlip1Controller);

Platform::Task<> DrawPointFlip1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Copied because the reference may not outlive the wait for the stage, after which the hand,
    // colour and title are still read.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkTaskPatternMaster* task = &DrawPointTask::TaskRow(setupData);
    const int patternId = UsedPatternIds::GetUnusedPatternId(*task);

    const Platform::Ref<Platform::Component> alive(this);
    const std::optional<DrawPointStageData> stage = co_await DrawPointLoader::LoadAsync(this, patternId);
    if (!alive) co_return;
    if (!stage) throw Platform::InvalidOperationException("no stage file " + DrawPointLoader::Path(patternId));

    m_answer.emplace(stage->LineDatas());
    m_drawnLines.clear();
    // The spacing shrinks as the longer side grows, so large grids stay within a similar extent.
    // With m_scale at 9, a 3 by 4 grid gets 9 / 4 = 2.25 and a 3 by 3 grid gets 3.
    const std::vector<glm::vec2> positions =
        stage->GetLayoutPositionsByLayoutSpacing(m_scale / static_cast<float>(std::max(stage->Width(), stage->Height())));
    const float angle = DrawPointTask::Angle(*stage);
    const Platform::Color color = setupData.GetRepeatedValue(DrawPointUtils::Colors());

    // Compares x alone, as only the width matters here. Both results are iterators into positions,
    // which must hold at least one point to be dereferenced.
    const auto [least, most] = std::minmax_element(positions.begin(), positions.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    const bool left = setupData.IsLeftHanded();
    // Half the layout's width, negative for a left-handed child. With x running from -3 to 3, d is
    // 3 for the right hand, so the model goes to -3 and the drawing area to 3; for the left hand d
    // is -3 and they change places.
    const float d = (most->x - least->x) / 2.0f * (left ? -1.0f : 1.0f);
    namespace Nodes = Sorvel::NodeExtensionMethods;
    // Exactly one side gets the half turn, and it is the one d puts on the right. If both or
    // neither were turned, the drawing would match the model instead of mirroring it.
    Nodes::SetLocalEulerAngleY(m_sampleAreaRotate.Get(), left ? 180.0f : 0.0f);
    Nodes::SetLocalEulerAngleY(m_drawAreaRotate.Get(), left ? 0.0f : 180.0f);
    Nodes::SetLocalPositionX(m_sampleArea->GetNode(), -d);
    Nodes::SetLocalPositionX(m_drawArea.Get(), d);

    m_sampleArea->Setup(stage->DotCount(), positions, stage->LineDatas(), stage->Width(), angle, color);
    m_dots = DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), *stage, positions, angle);

    DrawPointTask::SetUpGesture(*m_drawPointComponent, m_scene, color, *m_dragTutorial, m_answer,
                                [this](DrawPointDot* start, DrawPointDot* end, DrawPointLine* line) { AnswerAsync(start, end, line).Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> DrawPointFlip1Controller::AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line) {
    // Held until the coroutine returns, which on the last line is after both delays and the
    // scene's Answer.
    auto block = TapBlocker::Block("DrawPointFlip1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool right = m_answer->IsCorrect(startDot->Point(), endDot->Point());
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (!right) {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        m_scene->Miss();
        co_return;
    }
    DrawPointTask::TakeRightLine(*m_answer, m_drawnLines, *startDot, *endDot, line);
    // The sound waits for this test: a right line that leaves pieces to draw plays POCO, while the
    // last one plays only CORRECT.
    if (!m_answer->IsFinished()) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_return;
    }

    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_sampleArea.Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_dots);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_center.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Runs after the first delay, so these follow the checkmark and the fades. Entries of the list
    // that are not set are skipped.
    for (const auto& correct : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* hop = correct.Get()) hop->Play();
    // Gives the second round its own delay before the scene moves on; the component may be
    // destroyed meanwhile, hence another test of alive.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DrawPoint::DrawPointFlip1
