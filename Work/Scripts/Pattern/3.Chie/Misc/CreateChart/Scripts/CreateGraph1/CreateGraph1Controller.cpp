/*
 * Lays out a line graph twice, as sample and as answer, with sliders side by side or stacked
 * depending on the task. The slider direction is settled first, then the holders are centred, the
 * ticks spread along the sliders and the panels spread across them. SetupPanels comes last, as it
 * needs the panels made.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/CreateGraph1/CreateGraph1Controller.h"

#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"

namespace MyProject::CreateChart::CreateGraph1 {

PLATFORM_REGISTER_COMPONENT(CreateGraph1Controller, CreateGraph1Controller);

void CreateGraph1Controller::LayoutChart(const Layout& layout) {
    const int n = layout.chart.SliderCount();
    const int maxValue = layout.maxValue;
    const bool isHorizontal = layout.task.IsHorizontal();
    // A horizontal task sets the sliders side by side, each turned upright by 90 degrees;
    // otherwise they lie flat and are stacked. The turn goes on the sources, ahead of the calls
    // that make the panels from them.
    const glm::vec3 turn{0.0f, 0.0f, isHorizontal ? 90.0f : 0.0f};
    m_samplePanelSource->GetNode()->SetLocalEulerAngles(turn);
    m_sliderPanelSource->GetNode()->SetLocalEulerAngles(turn);
    // Each chart runs from 0 to m_sliderWidth along its sliders: its holder moves it back by half.
    for (const Platform::Ref<Platform::Node>& node : m_chartTransforms) {
        node->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // With a width of 6 the holder moves back by 3, so the scale runs from -3 to 3 about its
        // parent.
        node->SetLocalPosition(isHorizontal ? glm::vec3{0.0f, -m_sliderWidth * 0.5f, 0.0f} : glm::vec3{-m_sliderWidth * 0.5f, 0.0f, 0.0f});
    }
    const float tickSpacing = m_sliderWidth / static_cast<float>(maxValue);
    for (Platform::UI::Image* source : {m_sampleScaleImageSource.Get(), m_sliderScaleImageSource.Get()}) {
        source->GetNode()->SetLocalEulerAngles(turn);
        // The value 0 has a tick too, hence one more than maxValue. With maxValue 5 and a width of
        // 6 the ticks stand at 0, 1.2 and so on up to 6.
        std::vector<Platform::UI::Image*> ticks = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, maxValue + 1);
        for (int i = 0; i <= maxValue; ++i) {
            Platform::RectTransform* rect = ticks[static_cast<size_t>(i)]->GetNode()->Rect();
            const float at = tickSpacing * static_cast<float>(i);
            rect->SetAnchoredPosition(isHorizontal ? glm::vec2{0.0f, at} : glm::vec2{at, 0.0f});
        }
    }
    // n sliders leave n - 1 gaps, so n must be at least 2; MinSliderCount asks for the same.
    const float spacing = m_layoutWidth / static_cast<float>(n - 1);
    std::vector<glm::vec2> positions;
    for (int i = 0; i < n; ++i) {
        // Centres the row on 0: four sliders over a width of 6 are 2 apart, at -3, -1, 1 and 3.
        const float p = spacing * static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f * spacing;
        // Side by side the first slider stands at the left; stacked, at the bottom.
        positions.push_back(isHorizontal ? glm::vec2{p, 0.0f} : glm::vec2{0.0f, p});
    }
    m_samplePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_samplePanelSource.Get(), n, positions);
    m_sliderPanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sliderPanelSource.Get(), n, positions);
    // The line is open, so it has one piece fewer than there are handles.
    m_sampleLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n - 1);
    m_sliderLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n - 1);
    // The scale starts at 0, so slider values equal chart values and need no shift.
    SetupPanels(maxValue, 0.0f, m_sliderWidth, layout.color);
}

// Replaces the base version, so it has to lay out the lines itself. m_scene is dereferenced and
// must be set before a slider can report a change.
void CreateGraph1Controller::OnSliderChanged() {
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    LayoutSliderLines();
}

}  // namespace MyProject::CreateChart::CreateGraph1
