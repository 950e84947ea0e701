/*
 * Runs one turned-grid task from its table rows to the final answer. Setup checks the tables, has
 * the model make the sample and its choices, then lays out one button for each choice with colours
 * shared by all grids. A tap starts a coroutine that compares the button's index with the model's
 * correct index. A miss ends there, while the right choice plays its effects, turns the sample and
 * then reports to the scene. The task made in setup is kept, since later taps read its index,
 * direction and turn count.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/RotateGrid1Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject::RotateGrid::RotateGrid1 {

PLATFORM_REGISTER_COMPONENT(RotateGrid1Controller, RotateGrid1Controller);

namespace {

// Takes the first layout with this file name, or null when none has it. CheckSettings turns null
// into a refusal, which is why SetupAsync can use the result directly.
const CommonLayoutMaster* FindLayout(const std::string& name) {
    for (const CommonLayoutMaster& layout : CommonLayoutMasterTable::All())
        if (layout.FileName() == name) return &layout;
    return nullptr;
}

}  // namespace

void RotateGrid1Controller::CheckSettings(const MasterTableObject<WorkRotateGrid1Master>& tasks, const std::string& tasksName) const {
    for (const WorkRotateGrid1Master& task : tasks) {
        const auto refuse = [&](const std::string& what) {
            throw Platform::InvalidOperationException(tasksName + " task " + std::to_string(task.TaskId()) + ": " + what);
        };
        // CheckTasks has already refused counts below 1, so choices - 1 below cannot wrap around.
        const size_t choices = static_cast<size_t>(task.ChoiceCount());
        if (choices > m_commonLayoutNames.size()) refuse("the screen has no layout for " + std::to_string(choices) + " answer grids");
        // The list is ordered by number of choices: four answers use entry 3, and that layout must
        // offer at least four places.
        const CommonLayoutMaster* layout = FindLayout(m_commonLayoutNames[choices - 1]);
        if (!layout || static_cast<size_t>(layout->Number()) < choices)
            refuse("no layout " + m_commonLayoutNames[choices - 1] + " of " + std::to_string(choices) + " places");
        if (static_cast<size_t>(task.ShapeTypeCount()) > m_colorTypes.size())
            refuse(std::to_string(task.ShapeTypeCount()) + " shape kinds, the screen has " + std::to_string(m_colorTypes.size()) + " colours");
    }
}

Platform::Task<> RotateGrid1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkRotateGrid1Master>("tasks");
    const auto& patterns = tables.Get<WorkRotateGrid1PatternMaster>("patterns");
    // The order matters: CheckSettings indexes with ChoiceCount - 1 and relies on the lower bound
    // that CheckTasks enforces.
    tables.CheckOnce([&] {
        RotateGrid1Model::CheckTasks(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns"));
        CheckSettings(tasks, row.TablePath("tasks"));
    });
    const WorkRotateGrid1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_task = RotateGrid1Model::MakeTask(*task, patterns);
    const int size = m_task.size;
    // The side can come from the stage of a randomly picked pattern instead of the task row, so it
    // is known only once the task is made and is checked here. Side 3 reads entry 2 of both lists.
    if (size < 1 || static_cast<size_t>(size) > m_scales.size() || static_cast<size_t>(size) > m_outlineSizes.size())
        throw Platform::InvalidOperationException("the turned-grid screen has no scale for a grid of side " + std::to_string(size));
    const float scale = m_scales[static_cast<size_t>(size - 1)];
    const float outlineSize = m_outlineSizes[static_cast<size_t>(size - 1)];
    const CommonLayoutMaster* layout = FindLayout(m_commonLayoutNames.at(static_cast<size_t>(task->ChoiceCount() - 1)));

    // Drawn once for the whole task, so a kind has the same colour in the sample and in the
    // choices; separate draws would make the right choice look wrong. CheckSettings ensures there
    // are enough colours for the kinds.
    const std::vector<Platform::Color> colors =
        CommonSpriteColorTypeExtensionMethods::GetColors(UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, task->ShapeTypeCount()));
    // Entry 0 is transparent for the empty cell value 0, which puts the colour of kind k at entry
    // k.
    std::vector<Platform::Color> shapeColors{Platform::Color(0, 0, 0, 0)}, outlineColors{Platform::Color(0, 0, 0, 0)};
    for (const Platform::Color& color : colors) {
        shapeColors.push_back(color);
        outlineColors.push_back(Sorvel::ColorExtensionMethods::Darken(color, m_darkness));
    }

    // The sample starts unturned, hence false and 0; its node is turned only after the right tap.
    m_sampleShapePanel->Setup(size, size * size, m_task.sample, shapeColors, outlineColors, m_shapeSpriteLayoutSpacing, scale, false, 0,
                              m_borderSize, outlineSize);
    m_answerButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_answerButtonSource.Get(), task->ChoiceCount(),
                                                                               layout->GetLocalPositions(m_answerButtonLayoutSpacing));
    // The model returns exactly ChoiceCount choices when the count is at least 1, so button i
    // always has a choice i.
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        AnswerButton* button = m_answerButtons[i];
        const int index = static_cast<int>(i);
        // The captured index is the position in the shuffled choices, the same numbering that
        // correctIndex uses.
        button->Setup(size, size, size * size, m_task.choices[i], shapeColors, outlineColors, m_shapeSpriteLayoutSpacing, scale, m_task.isRight,
                      m_task.rotateCount, m_borderSize, outlineSize, [this, index, button] { AnswerAsync(index, button).Forget(); });
    }
    m_leftArrowSpriteRenderer->GetNode()->SetActive(!m_task.isRight);
    m_rightArrowSpriteRenderer->GetNode()->SetActive(m_task.isRight);
    setupData.SetRowTitle(m_task.isRight ? "right" : "left", {});
    co_return;
}

Platform::Task<> RotateGrid1Controller::AnswerAsync(int index, AnswerButton* answerButton) {
    // Held in a local until the coroutine ends, so it spans the delays and the turn after a right
    // tap; after a wrong tap it goes at the early co_return and the child can try again.
    auto block = TapBlocker::Block("RotateGrid1.Answer");
    // The component may be destroyed while the coroutine waits. This reference is tested after the
    // waits that precede further work, before a member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const bool isCorrect = index == m_task.correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(answerButton, isCorrect);
    // Nothing in the task changes on a miss, so tapping the same wrong grid again counts as
    // another one.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(answerButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The full angle, not the shortest way: three quarters to the right turn clockwise through 270 degrees.
    co_await Platform::ToTask(Platform::DOLocalRotateZ(m_sampleShapePanel->GetNode(), ShapePanel::Angle(m_task.isRight, m_task.rotateCount),
                                                       static_cast<float>(m_task.rotateCount), Platform::RotateMode::FastBeyond360)
                                  .SetEase(Platform::Ease::InOutCubic)
                                  .SetLink(GetNode()));
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(answerButton);
    // This effect is optional: a screen that leaves the reference unset still completes the
    // answer.
    if (m_tweenSpriteCorrect) m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last so that the child sees the turned sample match the choice before the scene moves
    // on.
    co_await m_scene->Answer();
}

}  // namespace MyProject::RotateGrid::RotateGrid1
