/*
 * Lays out a radar chart twice, as sample and as answer: rings for the scale, panels turned into
 * spokes, and lines to join the handles. The panels must exist before SetupPanels, which gives
 * them their range, position and colour.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/CreateChart1/CreateChart1Controller.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"

namespace MyProject::CreateChart::CreateChart1 {

PLATFORM_REGISTER_COMPONENT(CreateChart1Controller, CreateChart1Controller);

// The division is in whole degrees: 5 sliders stand 72 apart, so with no extra angle spoke 0 is at
// 90 and spoke 1 at 162. With 7 the step is 51, and the last gap takes the 3 degrees left over.
// sliderCount must not be 0.
float CreateChart1Controller::SpokeAngle(int sliderCount, int angle, int i) {
    const int angleRate = 360 / sliderCount;
    return static_cast<float>(i * angleRate + angle + 90);
}

void CreateChart1Controller::LayoutChart(const Layout& layout) {
    const int n = layout.chart.SliderCount();
    const int maxValue = layout.maxValue;
    // With maxValue 5 the rings are 0.8 apart. The sliders then start at 0.8, are 3.2 long and
    // count from 0 to 4, so 0 lies on the first ring and 4 on the outermost, at radius 4.
    const float ringSpacing = kSpokeLength / static_cast<float>(maxValue);
    for (Platform::UI::Image* source : {m_sampleScaleImageSource.Get(), m_sliderScaleImageSource.Get()}) {
        std::vector<Platform::UI::Image*> rings = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, maxValue);
        for (int i = 0; i < maxValue; ++i) {
            // A ring's image stands with its right edge at its radius, and is as wide as the ring.
            const float radius = ringSpacing * static_cast<float>(i + 1);
            Platform::RectTransform* rect = rings[static_cast<size_t>(i)]->GetNode()->Rect();
            rect->SetAnchoredPosition({radius, 0.0f});
            rect->SetSizeDelta({radius * 2.0f, radius * 2.0f});
        }
    }
    m_samplePanels = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_samplePanelSource.Get(), n);
    m_sliderPanels = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_sliderPanelSource.Get(), n);
    for (int i = 0; i < n; ++i) {
        const glm::vec3 turn{0.0f, 0.0f, SpokeAngle(n, layout.chart.Angle(), i)};
        // The sample and answer spokes share one turn, so equal values give equal shapes.
        m_samplePanels[static_cast<size_t>(i)]->GetNode()->SetLocalEulerAngles(turn);
        m_sliderPanels[static_cast<size_t>(i)]->GetNode()->SetLocalEulerAngles(turn);
    }
    // A closed shape has as many sides as handles, hence n lines and not n - 1.
    m_sampleLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n);
    m_sliderLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineRendererSource.Get(), n);
    // Slider value v sits on the ring of chart value v + 1.
    SetupPanels(maxValue - 1, ringSpacing, kSpokeLength - ringSpacing, layout.color);
}

}  // namespace MyProject::CreateChart::CreateChart1
