#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/CreateGraph1/CreateGraph1Controller.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/CreateChartRows.h"

namespace MyProject::CreateChart::CreateGraph1 {

PLATFORM_REGISTER_COMPONENT(CreateGraph1Controller, CreateGraph1Controller);

Platform::Task<> CreateGraph1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkCreateChart1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkCreateChart1PatternMaster>("patterns").All();
    const auto& charts = tables.Get<WorkCreateChart1ChartMaster>("charts").All();
    tables.CheckOnce([&] {
        CreateChartRows::Check({row.TablePath("tasks"), row.TablePath("patterns"), row.TablePath("charts"), tasks, patterns, charts}, 0, 2);
    });
    const WorkCreateChart1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const WorkCreateChart1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIdsNotReset::Get(task->PatternIds()));
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern for task id " + std::to_string(task->TaskId()));
    const auto chart = std::find_if(charts.begin(), charts.end(), [&](const WorkCreateChart1ChartMaster& c) { return c.ChartId() == pattern->ChartId(); });
    if (chart == charts.end()) throw Platform::InvalidOperationException(row.TablePath("charts") + ": no chart " + std::to_string(pattern->ChartId()));

    const int n = chart->SliderCount();
    const int maxValue = pattern->MaxValue();
    m_correctValues = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->CorrectValues());
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
    m_isAnswered = false;
    Sorvel::LineRendererExtensionMethods::SetColor(m_lineRendererSource.Get(), {color.r, color.g, color.b, m_lineRendererAlpha});
    for (const Platform::Ref<Platform::Node>& node : m_offsetTransforms) {
        const glm::vec3 p = node->LocalPosition(), s = node->LocalScale();
        node->SetLocalPosition({p.x, chart->OffsetY(), p.z});
        node->SetLocalScale({chart->Scale(), chart->Scale(), s.z});
    }

    const bool isHorizontal = task->IsHorizontal();
    const glm::vec3 turn{0.0f, 0.0f, isHorizontal ? 90.0f : 0.0f};
    m_samplePanelSource->GetNode()->SetLocalEulerAngles(turn);
    m_sliderPanelSource->GetNode()->SetLocalEulerAngles(turn);
    // Each chart runs from 0 to m_sliderWidth along its sliders: its holder moves it back by half.
    for (const Platform::Ref<Platform::Node>& node : m_chartTransforms) {
        node->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        node->SetLocalPosition(isHorizontal ? glm::vec3{0.0f, -m_sliderWidth * 0.5f, 0.0f} : glm::vec3{-m_sliderWidth * 0.5f, 0.0f, 0.0f});
    }
    const float tickSpacing = m_sliderWidth / static_cast<float>(maxValue);
    for (Platform::UI::Image* source : {m_sampleScaleImageSource.Get(), m_sliderScaleImageSource.Get()}) {
        source->GetNode()->SetLocalEulerAngles(turn);
        std::vector<Platform::UI::Image*> ticks = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, maxValue + 1);
        for (int i = 0; i <= maxValue; ++i) {
            Platform::RectTransform* rect = ticks[static_cast<size_t>(i)]->GetNode()->Rect();
            const float at = tickSpacing * static_cast<float>(i);
            rect->SetAnchoredPosition(isHorizontal ? glm::vec2{0.0f, at} : glm::vec2{at, 0.0f});
        }
    }
    const float spacing = m_layoutWidth / static_cast<float>(n - 1);
    std::vector<glm::vec2> positions;
    for (int i = 0; i < n; ++i) {
        const float p = spacing * static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f * spacing;
        // Side by side the first slider stands at the left; stacked, at the top.
        positions.push_back(isHorizontal ? glm::vec2{p, 0.0f} : glm::vec2{0.0f, -p});
    }
    m_samplePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_samplePanelSource.Get(), n, positions);
    m_sliderPanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sliderPanelSource.Get(), n, positions);
    m_sampleLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n - 1);
    m_sliderLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n - 1);
    for (int i = 0; i < n; ++i) {
        m_samplePanels[static_cast<size_t>(i)]->Setup(m_correctValues[static_cast<size_t>(i)], maxValue, 0.0f, m_sliderWidth, color);
        IWorkMixScene* scene = m_scene;
        m_sliderPanels[static_cast<size_t>(i)]->Setup(
            maxValue, 0.0f, m_sliderWidth, color,
            [this, scene] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
                LayoutSliderLines();
            },
            [this] { CheckAsync().Forget(); });
    }
    LayoutSliderLines();
    // The sample's handles take their places when the layout has run.
    [](CreateGraph1Controller* self) -> Platform::Task<> {
        const Platform::Ref<Platform::Component> alive(self);
        co_await Platform::NextFrame(self->GetNode()->DestroyToken());
        if (!alive) co_return;
        self->LayoutLines(std::vector<IPanel*>(self->m_samplePanels.begin(), self->m_samplePanels.end()), self->m_sampleLines);
    }(this).Forget();
    setupData.SetRowTitle({});
    co_return;
}

void CreateGraph1Controller::LayoutLines(const std::vector<IPanel*>& panels, const std::vector<Platform::LineRenderer*>& lines) {
    Platform::Node* canvas = m_canvas.Get();
    for (size_t i = 0; i < lines.size() && i + 1 < panels.size(); ++i) {
        Platform::Node* a = panels[i]->Handle();
        Platform::Node* b = panels[i + 1]->Handle();
        if (!a || !b) continue;
        lines[i]->SetPositionCount(2);
        lines[i]->SetPosition(0, canvas->InverseTransformPoint(a->Position()));
        lines[i]->SetPosition(1, canvas->InverseTransformPoint(b->Position()));
    }
}

void CreateGraph1Controller::LayoutSliderLines() {
    LayoutLines(std::vector<IPanel*>(m_sliderPanels.begin(), m_sliderPanels.end()), m_sliderLines);
}

Platform::Task<> CreateGraph1Controller::CheckAsync() {
    // A held or gliding slider has no value of the child's yet: its own settling checks again.
    if (m_isAnswered || std::any_of(m_sliderPanels.begin(), m_sliderPanels.end(), [](const SliderPanel* p) { return p->IsBusy(); })) co_return;
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    for (size_t i = 0; i < m_sliderPanels.size(); ++i)
        if (m_sliderPanels[i]->Value() != m_correctValues[i]) co_return;
    m_isAnswered = true;
    for (SliderPanel* panel : m_sliderPanels) panel->SetInteractable(false);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::CreateChart::CreateGraph1
