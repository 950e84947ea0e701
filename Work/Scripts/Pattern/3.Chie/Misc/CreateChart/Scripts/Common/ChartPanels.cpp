/*
 * Positions a chart's sample and answer sliders, colours their handles and hands out the handle
 * nodes that the chart's lines join. Both Setup methods go through Place, which checks the
 * references and sets the scale; the answer slider then passes its callbacks on to the smoothing
 * component, which also tells whether the slider is held or gliding.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartPanels.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/SliderHandleSmoothDampComponent.h"

namespace MyProject::CreateChart {

PLATFORM_REGISTER_COMPONENT_SCOPED(SamplePanel, CreateChartSamplePanel, "CreateChart::SamplePanel");
PLATFORM_REGISTER_COMPONENT_SCOPED(SliderPanel, CreateChartSliderPanel, "CreateChart::SliderPanel");

namespace {
// Throws before anything is changed. Only x and the width are replaced, so the panel keeps its own
// height and vertical position.
void Place(Platform::RectTransform* rect, Platform::Slider* slider, int maxValue, float x, float width) {
    if (!rect || !slider) throw Platform::NullReferenceException("a chart panel without its slider");
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    slider->SetMaxValue(static_cast<float>(maxValue));
}

// Null when the slider or its handle is missing, so a caller must test the result before using it.
Platform::Node* HandleOf(const Platform::Slider* slider) {
    Platform::RectTransform* handle = slider ? slider->handleRect() : nullptr;
    return handle ? handle->GetNode() : nullptr;
}
}  // namespace

void SamplePanel::Setup(int value, int maxValue, float sliderPositionX, float sliderWidth, const Platform::Color& color) {
    Place(m_sliderRectTransform.Get(), m_slider.Get(), maxValue, sliderPositionX, sliderWidth);
    // Place has vouched for m_slider by now, and the sample value is set without raising a change
    // event.
    m_slider->SetValueWithoutNotify(static_cast<float>(value));
    if (m_handleImage) m_handleImage->SetColor(color);
}

Platform::Node* SamplePanel::Handle() const { return HandleOf(m_slider.Get()); }

void SliderPanel::Setup(int maxValue, float sliderPositionX, float sliderWidth, const Platform::Color& color, std::function<void()> onChanged,
                        std::function<void()> onCompleted) {
    Place(m_sliderRectTransform.Get(), m_slider.Get(), maxValue, sliderPositionX, sliderWidth);
    if (m_handleImage) m_handleImage->SetColor(color);
    if (!m_sliderHandleSmoothDampComponent) throw Platform::NullReferenceException("a chart slider without its smoothing");
    m_sliderHandleSmoothDampComponent->Setup(std::move(onChanged), std::move(onCompleted));
}

// This method, SetValue and Value use m_slider unchecked, so Setup must have succeeded first.
void SliderPanel::SetInteractable(bool interactable) { m_slider->SetInteractable(interactable); }
void SliderPanel::SetValue(float value) { m_slider->SetValue(value); }
// The cast cuts towards zero: 2.999 in the middle of a glide reads as 2, and 3 only once the glide
// has settled. Read an answer when IsBusy is false.
int SliderPanel::Value() const { return static_cast<int>(m_slider->value()); }
bool SliderPanel::IsPointerDown() const { return m_sliderHandleSmoothDampComponent && m_sliderHandleSmoothDampComponent->IsPointerDown(); }
bool SliderPanel::IsBusy() const {
    return m_sliderHandleSmoothDampComponent && (m_sliderHandleSmoothDampComponent->IsPointerDown() || m_sliderHandleSmoothDampComponent->IsMoving());
}
Platform::Node* SliderPanel::Handle() const { return HandleOf(m_slider.Get()); }

}  // namespace MyProject::CreateChart
