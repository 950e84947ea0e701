/*
 * Sets up a chart the child copies by moving sliders, and checks the result. Setup follows the
 * task row to a pattern and the pattern to a chart, then stores the pattern's values, shuffled and
 * lowered by the scale's lowest value. Those stored values feed the sample panels and are what the
 * sliders are compared with later. A slider reports through two callbacks, one for a change and
 * one that runs the check; the check answers the scene once all values match.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartController.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/CreateChartRows.h"

namespace MyProject::CreateChart {

Platform::Task<> ChartController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkCreateChart1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkCreateChart1PatternMaster>("patterns").All();
    const auto& charts = tables.Get<WorkCreateChart1ChartMaster>("charts").All();
    tables.CheckOnce([&] {
        CreateChartRows::Check({row.TablePath("tasks"), row.TablePath("patterns"), row.TablePath("charts"), tasks, patterns, charts}, LowestValue(),
                               MinSliderCount());
    });
    // Each lookup needs the one before: the task gives the pattern ids, the chosen pattern gives
    // the chart id. A missing row throws with its table's path before any node is moved.
    const WorkCreateChart1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const WorkCreateChart1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIdsNotReset::Get(task->PatternIds()));
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern for task id " + std::to_string(task->TaskId()));
    const auto chart = std::find_if(charts.begin(), charts.end(), [&](const WorkCreateChart1ChartMaster& c) { return c.ChartId() == pattern->ChartId(); });
    if (chart == charts.end()) throw Platform::InvalidOperationException(row.TablePath("charts") + ": no chart " + std::to_string(pattern->ChartId()));

    // The sliders count from 0; a chart whose scale starts higher shows each value that much lower.
    m_correctValues = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->CorrectValues());
    // With a lowest value of 1, the values 3, 1, 5 become 2, 0, 4. SetupPanels and CheckAsync both
    // read the shifted numbers, so the shift must happen once and before either.
    for (int& value : m_correctValues) value -= LowestValue();
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
    m_isAnswered = false;
    // The red, green and blue come from the drawn colour, the alpha from its own field.
    Sorvel::LineRendererExtensionMethods::SetColor(m_lineRendererSource.Get(), {color.r, color.g, color.b, m_lineRendererAlpha});
    for (const Platform::Ref<Platform::Node>& node : m_offsetTransforms) {
        const glm::vec3 p = node->LocalPosition(), s = node->LocalScale();
        // Only the height changes here; x and z stay as the node has them, and so does the z scale
        // below.
        node->SetLocalPosition({p.x, chart->OffsetY(), p.z});
        node->SetLocalScale({chart->Scale(), chart->Scale(), s.z});
    }
    LayoutChart({*task, *chart, pattern->MaxValue(), color});
    LayoutSliderLines();
    // The sample's handles take their places when the layout has run.
    [](ChartController* self) -> Platform::Task<> {
        // self is a parameter, not a capture: the closure is a temporary that is gone after this
        // statement, while the coroutine's frame keeps its parameters.
        const Platform::Ref<Platform::Component> alive(self);
        co_await Platform::NextFrame(self->GetNode()->DestroyToken());
        if (!alive) co_return;
        self->LayoutLines(std::vector<IPanel*>(self->m_samplePanels.begin(), self->m_samplePanels.end()), self->m_sampleLines);
    }(this).Forget();
    setupData.SetRowTitle({});
    co_return;
}

// The loop runs by slider and indexes without a check, so there must be a sample panel and a
// stored value for each slider.
void ChartController::SetupPanels(int sliderMax, float sliderPositionX, float sliderWidth, const Platform::Color& color) {
    for (size_t i = 0; i < m_sliderPanels.size(); ++i) {
        m_samplePanels[i]->Setup(m_correctValues[i], sliderMax, sliderPositionX, sliderWidth, color);
        m_sliderPanels[i]->Setup(sliderMax, sliderPositionX, sliderWidth, color, [this] { OnSliderChanged(); }, [this] { CheckAsync().Forget(); });
    }
}

void ChartController::LayoutLines(const std::vector<IPanel*>& panels, const std::vector<Platform::LineRenderer*>& lines) {
    Platform::Node* canvas = m_canvas.Get();
    const size_t n = panels.size();
    for (size_t i = 0; i < lines.size() && n > 1; ++i) {
        if (i + 1 >= n && !ClosesLines()) break;
        Platform::Node* a = panels[i % n]->Handle();
        Platform::Node* b = panels[(i + 1) % n]->Handle();
        if (!a || !b) continue;
        lines[i]->SetPositionCount(2);
        // The handles' world positions are turned into the canvas's space before they become
        // points of the line.
        lines[i]->SetPosition(0, canvas->InverseTransformPoint(a->Position()));
        lines[i]->SetPosition(1, canvas->InverseTransformPoint(b->Position()));
    }
}

void ChartController::LayoutSliderLines() {
    LayoutLines(std::vector<IPanel*>(m_sliderPanels.begin(), m_sliderPanels.end()), m_sliderLines);
}

Platform::Task<> ChartController::CheckAsync() {
    // A held or gliding slider has no value of the child's yet: its own settling checks again.
    if (m_isAnswered || std::any_of(m_sliderPanels.begin(), m_sliderPanels.end(), [](const SliderPanel* p) { return p->IsBusy(); })) co_return;
    // Taken only after the test above, so a check that stops there never blocks taps.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    // One differing slider ends the check with no miss reported and the sliders still movable:
    // with 2, 0, 4 wanted, 2, 0, 3 stops at the third.
    for (size_t i = 0; i < m_sliderPanels.size(); ++i)
        if (m_sliderPanels[i]->Value() != m_correctValues[i]) co_return;
    // Set before the wait, so a check started later leaves at the top and the scene is not
    // answered twice.
    m_isAnswered = true;
    for (SliderPanel* panel : m_sliderPanels) panel->SetInteractable(false);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The delay can outlast this component, and m_scene is read from it next.
    if (!alive) co_return;
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::CreateChart
