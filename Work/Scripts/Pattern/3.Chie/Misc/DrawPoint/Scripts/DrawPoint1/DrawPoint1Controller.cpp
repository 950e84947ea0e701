/*
 * Runs a task in which a model figure is copied by joining dots. SetupAsync picks a stage id,
 * loads the stage and lays out model and dots from the same positions and angle before it hooks up
 * the drawing gesture. From then on the gesture hands a joined pair of dots to AnswerAsync, which
 * judges it against m_answer, the record of what is still to be drawn. The right line that
 * completes the figure leads to the closing effects and the scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/DrawPoint1Controller.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"

namespace MyProject::DrawPoint::DrawPoint1 {

PLATFORM_REGISTER_COMPONENT(DrawPoint1Controller, DrawPoint1Controller);

void DrawPoint1Controller::Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName) {
    DrawPointTask::CheckTasks(tasks, tasksName);
}

Platform::Task<> DrawPoint1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // A copy, because the coroutine suspends while the stage loads and the caller's object behind
    // the reference may be gone by the time the colour and title are set.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkTaskPatternMaster* task = &DrawPointTask::TaskRow(setupData);
    const int patternId = UsedValuesStatic::Get(task->PatternIds());

    // Turns false once this component is destroyed, so it is tested after a wait and before any
    // member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    const std::optional<DrawPointStageData> stage = co_await DrawPointLoader::LoadAsync(this, patternId);
    if (!alive) co_return;
    if (!stage) throw Platform::InvalidOperationException("no stage file " + DrawPointLoader::Path(patternId));

    m_answer.emplace(stage->LineDatas());
    m_drawnLines.clear();
    const std::vector<glm::vec2> positions = stage->GetLayoutPositionsByScale(m_scale);
    // Drawn once and kept: a second call could give another angle, and the model and the dots
    // would then be turned differently.
    const float angle = DrawPointTask::Angle(*stage);
    const Platform::Color color = setupData.GetRepeatedValue(DrawPointUtils::Colors());
    m_sampleArea->Setup(stage->DotCount(), positions, stage->LineDatas(), stage->Width(), angle, color);

    m_dots = DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), *stage, positions, angle);

    DrawPointTask::SetUpGesture(*m_drawPointComponent, m_scene, color, *m_dragTutorial, m_answer,
                                [this](DrawPointDot* start, DrawPointDot* end, DrawPointLine* line) { AnswerAsync(start, end, line).Forget(); });

    DrawPointTask::PlayInDots(m_dots, *m_dragTutorial, setupData.TaskId() == 1);
    setupData.SetRowTitle({});
}

Platform::Task<> DrawPoint1Controller::AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line) {
    // The local lives until the coroutine returns, so on the finishing line it spans the closing
    // delay and the scene's Answer as well.
    auto block = TapBlocker::Block("DrawPoint1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Judged before TakeRightLine, which changes m_answer by drawing the same line into it.
    const bool right = m_answer->IsCorrect(startDot->Point(), endDot->Point());
    if (right) {
        if (!m_audioClip.empty()) SePlayer::PlayAsync(m_audioClip, 1.0f).Forget();
    } else {
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
    }
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // A miss leaves m_answer and m_drawnLines as they were, so the lines drawn so far still count.
    if (!right) {
        m_scene->Miss();
        co_return;
    }
    DrawPointTask::TakeRightLine(*m_answer, m_drawnLines, *startDot, *endDot, line);
    // With pieces left the coroutine ends here, and the next joined pair starts a new one.
    if (!m_answer->IsFinished()) co_return;

    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_sampleArea.Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_dots);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleArea.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DrawPoint::DrawPoint1
