/*
 * Works out which end of a ribbon a press moves and snaps that end on release. OnPointerDown
 * stores both values as whole numbers and clears the two drag flags, Changed sets the flags at the
 * first whole-number difference, and OnPointerUp reads them. A release without such a difference
 * neither snaps nor reports.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/RangeSliderEventComponent.h"

#include <algorithm>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberLength {

PLATFORM_REGISTER_COMPONENT(RangeSliderEventComponent, RangeSliderEventComponent);

namespace {
// The values are never negative, so truncation is the whole number below.
int Whole(float value) { return static_cast<int>(value); }
}  // namespace

void RangeSliderEventComponent::Setup(int maxLimitRate, std::function<void()> onStarted, std::function<void()> onCompleted) {
    // At least 1, because OnPointerUp divides by it.
    m_maxLimitRate = std::max(1, maxLimitRate);
    m_onStarted = std::move(onStarted);
    m_onCompleted = std::move(onCompleted);
    if (Platform::RangeSlider* slider = m_rangeSlider.Get()) slider->onValueChanged().AddListener([this](float, float) { Changed(); });
}

void RangeSliderEventComponent::OnPointerDown(Platform::PointerEventData&) {
    if (m_onStarted) m_onStarted();
    Platform::RangeSlider* slider = m_rangeSlider.Get();
    if (!slider) return;
    m_prevMinValue = Whole(slider->lowerValue());
    m_prevMaxValue = Whole(slider->upperValue());
    m_isDragMinValue.reset();
    m_isDragMaxValue.reset();
}

void RangeSliderEventComponent::Changed() {
    // Once set, the flags hold until the next press, so a later move of the other end doesn't
    // change which one snaps.
    if (m_isDragMinValue && m_isDragMaxValue) return;
    Platform::RangeSlider* slider = m_rangeSlider.Get();
    const int lower = Whole(slider->lowerValue()), upper = Whole(slider->upperValue());
    if (lower == m_prevMinValue && upper == m_prevMaxValue) return;
    m_isDragMinValue = lower != m_prevMinValue;
    m_isDragMaxValue = upper != m_prevMaxValue;
}

void RangeSliderEventComponent::OnPointerUp(Platform::PointerEventData&) {
    Platform::RangeSlider* slider = m_rangeSlider.Get();
    if (!slider || !m_isDragMinValue || !m_isDragMaxValue) return;
    const int r = m_maxLimitRate;
    // Integer rounding: a value half-way between two marks goes to the upper one.
    const int iMin = (Whole(slider->lowerValue()) + r / 2) / r;
    const int iMax = (Whole(slider->upperValue()) + r / 2) / r;
    // With r = 10, a lower end dragged to 26 below an upper end at 30 rounds to mark 3, and min(3,
    // 3 - 1) puts it at 20, leaving one unit. The setters skip the listeners, so the snap itself
    // isn't taken for a drag.
    if (*m_isDragMinValue) slider->SetLowerValueWithoutNotify(static_cast<float>(r * std::min(iMin, iMax - 1)));
    else if (*m_isDragMaxValue) slider->SetUpperValueWithoutNotify(static_cast<float>(r * std::max(iMax, iMin + 1)));
    if (m_onCompleted) m_onCompleted();
}

}  // namespace MyProject::NumberLength
