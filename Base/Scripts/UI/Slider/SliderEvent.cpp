/*
 * Passes slider changes and the pointer release on to one replaceable callback each. Awake hooks
 * the slider, and OnDestroy unhooks it and drops both callbacks.
 */
#include "Base/Scripts/UI/Slider/SliderEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Slider.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SliderEvent, SliderEvent);

Platform::Slider* SliderEvent::Slider() {
    // The flag is raised even when nothing was found, so the lookup runs once and a slider added
    // later is not noticed.
    if (!m_isCached) {
        m_sliderCache = GetNode()->GetComponent<Platform::Slider>();
        m_isCached = true;
    }
    auto* slider = m_sliderCache.Get();
    if (!slider) throw Platform::NullReferenceException("SliderEvent: no slider on " + GetNode()->Name());
    return slider;
}

void SliderEvent::Awake() {
    Slider()->onValueChanged().AddListener([this](float value) {
        if (m_onChange) {
            // The copy keeps the callable alive if it replaces or clears m_onChange through
            // OnChange() while it runs.
            auto action = m_onChange;
            action(value);
        }
    });
}

void SliderEvent::OnPointerUp(Platform::PointerEventData&) {
    if (m_onPointerUp) {
        auto action = m_onPointerUp;
        action();
    }
}

// Reads the cache directly, because Slider() would throw if the slider is already gone.
void SliderEvent::OnDestroy() {
    // Every code listener goes, its own and any other's; the template's persistent ones stay.
    if (auto* slider = m_sliderCache.Get()) slider->onValueChanged().RemoveAllListeners();
    m_onChange = nullptr;
    m_onPointerUp = nullptr;
}

float SliderEvent::Value() { return Slider()->value(); }
void SliderEvent::SetValueWithoutNotify(float value) { Slider()->SetValueWithoutNotify(value); }

}  // namespace MyProject
