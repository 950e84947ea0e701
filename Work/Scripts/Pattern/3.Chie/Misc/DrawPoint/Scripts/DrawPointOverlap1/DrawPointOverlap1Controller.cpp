/*
 * Runs a task in which two models are shown apart and the figure they make when laid over each
 * other is drawn on one grid of dots. SetupAsync checks the tables, finds the pattern row for the
 * task, loads its two stages and builds a single answer from the lines of both. The gesture passes
 * joined pairs of dots to AnswerAsync, which judges them against that answer. Once nothing is left
 * to draw, the sample areas slide together as the solution and the scene's Answer is awaited.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPointOverlap1/DrawPointOverlap1Controller.h"
#include <algorithm>
#include <array>
#include <cmath>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointOverlapGrids.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"

namespace MyProject::DrawPoint::DrawPointOverlap1 {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlap1Controller, DrawPointOverlap1Controller);

// Stops at the first fault by throwing. The first loop makes sure each task has at least one
// pattern id and that each id has a row; the second goes through the whole pattern table,
// including rows that no task refers to.
void DrawPointOverlap1Controller::Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                        const MasterTableObject<WorkDrawPointOverlap1PatternMaster>& patterns, const std::string& patternsName) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pattern");
        for (const int id : task.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id))
                throw Platform::InvalidOperationException(where + "no row for pattern id " + std::to_string(id) + " in " + patternsName);
    }
    for (const WorkDrawPointOverlap1PatternMaster& pattern : patterns) {
        const std::string where = patternsName + " pattern " + std::to_string(pattern.PatternId()) + ": ";
        // Called for its checking alone. The prefix carries the table and pattern id, so that a
        // message can say which row is at fault.
        DrawPointOverlapGrids::CheckedPair(pattern.PatternId1(), pattern.PatternId2(), where);
    }
}

// Picks the dot spacing for a grid from the five tunable scales. They are handed over by position,
// so their order has to stay as it is: 2_2, 2_3, 3_3, 3_4, 4_4.
float DrawPointOverlap1Controller::LayoutSpacing(int width, int height) const {
    return DrawPointOverlapGrids::Spacing({m_scale_2_2, m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4}, width, height);
}

Platform::Task<> DrawPointOverlap1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Copied because two stage loads suspend this coroutine, and the reference may be dead when
    // the colour, task id and title are read afterwards.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The pattern always gives two models, and the loop that fills the areas uses indexes 0 and 1
    // without a further test.
    if (m_sampleAreas.size() != 2) throw Platform::InvalidOperationException("DrawPointOverlap1Controller needs two sample areas");
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkDrawPointOverlap1PatternMaster>("patterns");
    // Comes before any row is picked, so a broken table is reported with its path and the faulty
    // row rather than failing later in a lookup.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int patternId = UsedValuesStatic::Get(task->PatternIds());
    const WorkDrawPointOverlap1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no row for pattern id " + std::to_string(patternId));

    const Platform::Ref<Platform::Component> alive(this);
    std::vector<DrawPointStageData> stages;
    // Loaded one after the other in this order, so stages[0] belongs to PatternId1. The component
    // can be destroyed during either load, which is why alive is tested inside the loop.
    for (const int id : {pattern->PatternId1(), pattern->PatternId2()}) {
        std::optional<DrawPointStageData> stage = co_await DrawPointLoader::LoadAsync(this, id);
        if (!alive) co_return;
        if (!stage) throw Platform::InvalidOperationException("no stage file " + DrawPointLoader::Path(id));
        stages.push_back(std::move(*stage));
    }
    // Bound only after both stages are stored, because a push_back that reallocates would leave
    // the reference dangling. The first stage decides the dot count, size, angle and swapping for
    // both models; the second contributes its lines alone.
    const DrawPointStageData& grid = stages[0];

    // One answer covers both models, so their lines can be drawn in any mix and it does not matter
    // which model a line comes from.
    m_answer.emplace(DrawPointAnswer::Union(stages[0].LineDatas(), stages[1].LineDatas()));
    m_drawnLines.clear();
    const std::vector<glm::vec2> positions = grid.GetLayoutPositionsByLayoutSpacing(LayoutSpacing(grid.Width(), grid.Height()));
    const float angle = DrawPointTask::Angle(grid);
    const Platform::Color color = setupData.GetRepeatedValue(DrawPointUtils::Colors());

    // Pointers are shuffled instead of the stages, so grid still refers to the first stage. A swap
    // changes only which area shows which model; the answer, already built, is unaffected.
    std::vector<const DrawPointStageData*> shown{&stages[0], &stages[1]};
    Sorvel::EnumerableExtensionMethods::ShuffleIf(shown, grid.IsRandomSwap());
    for (size_t k = 0; k < shown.size(); ++k)
        m_sampleAreas[k]->Setup(grid.DotCount(), positions, shown[k]->LineDatas(), grid.Width(), angle, color);

    m_dots = DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), grid, positions, angle);
    DrawPointTask::SetUpGesture(*m_drawPointComponent, m_scene, color, *m_dragTutorial, m_answer,
                                [this](DrawPointDot* start, DrawPointDot* end, DrawPointLine* line) { AnswerAsync(start, end, line).Forget(); });

    DrawPointTask::PlayInDots(m_dots, *m_dragTutorial, setupData.TaskId() == 1);
    setupData.SetRowTitle({});
}

// Judges one joined pair of dots. A wrong one ends in a miss and an unfinished figure ends the
// call early; only the completing line goes on to the slide and the scene's Answer.
Platform::Task<> DrawPointOverlap1Controller::AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line) {
    // Lives as long as the coroutine, so it also covers the slide and both delays after the last
    // line.
    auto block = TapBlocker::Block("DrawPointOverlap1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const bool right = m_answer->IsCorrect(startDot->Point(), endDot->Point());
    // Played before it is known whether the figure is complete, so the last line gives POCO here
    // and CORRECT further down.
    SeTypeExtensionMethods::Play(right ? SeType::POCO : SeType::IN_CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (!right) {
        m_scene->Miss();
        co_return;
    }
    // Reached by right lines only. It has to come before IsFinished, which would otherwise not yet
    // count this line.
    DrawPointTask::TakeRightLine(*m_answer, m_drawnLines, *startDot, *endDot, line);
    if (!m_answer->IsFinished()) co_return;

    // Collects the areas' nodes for the slide below, which needs one target per node: two areas
    // give the targets 0 and 0, so both end at the same x.
    std::vector<Platform::Node*> samples;
    for (const auto& area : m_sampleAreas) {
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(area.Get());
        samples.push_back(area->GetNode());
    }
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_dots);
    for (const auto& area : m_sampleAreas) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(area.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The two models slide onto each other, showing the figure just drawn.
    Platform::Sequence slide = SequenceExtensionMethods::DOLayoutPositionX(Platform::Sequence::Create(), samples, std::vector<float>(samples.size(), 0.0f));
    // Waiting here keeps the second round of effects from starting before the models lie on each
    // other.
    co_await TweenAddToExtensionMethods::AddTo(slide, this);
    if (!alive) co_return;
    // The same effect as before the slide, now played on the joined figure.
    for (const auto& area : m_sampleAreas) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(area.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::DrawPoint::DrawPointOverlap1
