/*
 * Shows two sample grids and an empty grid of the same size in which the child marks squares until
 * they match the combined answer. SetupAsync picks a task and pattern, derives both samples and
 * the answer from one shape calculation, lays out the squares and hands the drawing rules to the
 * shared square grid code. That code is given FinishAsync as its answer callback, which plays the
 * success steps, moves the samples and reports to the scene. The cell positions are kept as a
 * member because the finish step places the checkmark by them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGrid1Controller.h"
#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Master/Generated/Scripts/Runtime/WorkOverlapGrid1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGridShapes.h"

namespace MyProject::OverlapGrid::OverlapGrid1 {

PLATFORM_REGISTER_COMPONENT(OverlapGrid1Controller, OverlapGrid1Controller);

Platform::Task<> OverlapGrid1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkOverlapGrid1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkOverlapGrid1PatternMaster>("patterns").All();
    // The number of scales is passed along because the grid width later serves as an index into
    // that list.
    tables.CheckOnce([&] { CheckTasks(row.TablePath("tasks"), row.TablePath("patterns"), tasks, patterns, static_cast<int>(m_scales.size())); });
    // Setup and FinishAsync both index the parents with 0 and 1, so this test must come before
    // either does.
    if (m_sampleParents.size() != 2) throw Platform::InvalidOperationException("the overlap grid screen needs two sample parents");
    m_scene = setupData.WorkMixScene();

    const WorkOverlapGrid1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int patternId = UsedValuesStatic::Get(task->PatternIds());
    const WorkOverlapGrid1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    // One turn value goes into a single calculation that yields the samples, the answer and the
    // size, so they stay consistent with each other. Tasks without rotation use 0.
    const int quarterTurns = task->IsRotate() ? Sorvel::RandomUtils::Range(4) : 0;
    const OverlapGridShapes shapes = MakeOverlapGridShapes(pattern->Left(), pattern->Right(), quarterTurns);
    // Pointers are enough here, as shapes lives until the end of setup and the samples are filled
    // before then.
    std::vector<const std::vector<int>*> shown{&shapes.left, &shapes.right};
    // Swapping changes only which side each sample appears on; the answer is left alone. The coin
    // is tossed only for tasks that allow a swap.
    if (task->IsSwap() && Sorvel::RandomUtils::FalseOrTrue()) std::swap(shown[0], shown[1]);
    const int count = shapes.width * shapes.height;
    const Platform::Color color = DrawSquareColorManager::GetColor(setupData);

    m_positions = LayoutPositionCalculator::GetPositions(count, shapes.width, m_layoutSpacing);
    // The list starts at width 2: a grid 2 wide uses m_scales[0] and one 4 wide uses m_scales[2].
    // The width must therefore lie between 2 and the number of scales plus 1.
    const float scale = m_scales[static_cast<size_t>(shapes.width - 2)];
    // Unset entries are skipped, and each node keeps its own z scale.
    for (const auto& base : m_scaleBases)
        if (Platform::Node* node = base.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});

    for (size_t k = 0; k < 2; ++k) {
        const auto samples =
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), m_sampleParents[k].Get(), m_positions);
        // Positions and shape cells share one index, so the i-th square shows the i-th cell; it is
        // passed as filled where the cell is 1.
        for (size_t i = 0; i < samples.size(); ++i) samples[i]->Setup(color, (*shown[k])[i] == 1);
    }

    // The drawing squares use the same positions as the samples, so a cell has the same index in
    // all three grids.
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), m_positions);
    *m_selectedList = std::vector<bool>(static_cast<size_t>(count), false);
    ColorSquareExtensionMethods::Grid grid;
    grid.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    grid.hintSquare = m_hintSquare.Get();
    grid.workMixScene = m_scene;
    // The answer is copied into a list of its own, because shapes ends with this coroutine while
    // the grid is used afterwards.
    grid.list = std::make_shared<const std::vector<bool>>(shapes.answer);
    // The controller and the grid work on the same list, which was just refilled with one false
    // per square, so no marks remain from before.
    grid.selectedList = m_selectedList;
    grid.color = color;
    // The callback captures a reference object and asks it again at each call, so it does not
    // depend on the tutorial still being there.
    Platform::Ref<DragTutorial> tutorial = m_dragTutorial.Get();
    grid.onEnter = [tutorial] {
        if (DragTutorial* t = tutorial.Get()) t->Stop();
    };
    // The task is returned and not forgotten, so the grid code is able to await the whole finish.
    grid.onAnswerAsync = [this] { return FinishAsync(); };
    ColorSquareExtensionMethods::Setup(m_squares, std::move(grid));
    // The tutorial runs from the first square to the last, squares 0 and 8 in a 3 by 3 grid; the
    // empty test guards front() and back().
    if (DragTutorial* t = m_dragTutorial.Get(); t && !m_squares.empty())
        t->Setup(setupData.IsFirstMissionAndFirstTask(), m_squares.front(), m_squares.back());

    setupData.SetRowTitle({});
    // Nothing above is awaited, so this statement is what makes the function a coroutine.
    co_return;
}

// Holds the tap blocker from the first line to the end, across every wait.
Platform::Task<> OverlapGrid1Controller::FinishAsync() {
    auto block = TapBlocker::Block("OverlapGrid1.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    // The hint is stopped before the success reactions begin, so the two do not run over each
    // other.
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(true);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
    if (auto* checkmark = m_tweenCheckmark.Get()) {
        // The mark follows the grid's size: a corner at (2, -1) with an offset of (0.5, 0) puts it
        // at (2.5, -1), with its own z kept.
        const glm::vec2 at = Sorvel::Vector2ExtensionMethods::GetRightBottom(m_positions) + m_checkMarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
        checkmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Both entries exist because setup refuses any other number of sample parents.
    std::vector<Platform::Node*> parents{m_sampleParents[0].Get(), m_sampleParents[1].Get()};
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, parents, glm::vec2(0.0f));
    // Awaited so that the second round of reactions starts only once the samples have finished
    // moving.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    if (!alive) co_return;
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
    // The drawn grid joins in this round only; the first round played just the tweens in the list.
    if (auto* c = m_drawTweenSpriteCorrect.Get()) c->Play();
    SeTypeExtensionMethods::Play(true);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    // Without a scene the task ends here quietly, as there is nothing to report the answer to.
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::OverlapGrid::OverlapGrid1
