/*
 * Passes slider movement and finger release on to one listener each, while the knob is held on
 * whole numbers. Awake hooks the slider, and OnDestroy drops the listeners.
 */
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/VolumeSlider.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(VolumeSlider, VolumeSlider);

float VolumeSlider::Value() { return m_sliderEvent ? m_sliderEvent->Value() : 0.0f; }

// The cast cuts the fraction off: 42.7 gives 42.
int VolumeSlider::IntValue() { return static_cast<int>(Value()); }

void VolumeSlider::SetValueWithoutNotify(int value) {
    if (auto* slider = m_sliderEvent.Get()) slider->SetValueWithoutNotify(static_cast<float>(value));
}

void VolumeSlider::Awake() {
    auto* slider = m_sliderEvent.Get();
    if (!slider) return;
    // The handlers hold a Ref and test it on each call, because the slider may outlive this
    // component.
    Platform::Ref<VolumeSlider> self(this);
    slider->OnChange() = [self](float value) {
        auto* volume = self.Get();
        if (!volume) return;
        // The knob rests on whole numbers; the listener still hears where the finger is.
        volume->m_sliderEvent->SetValueWithoutNotify(static_cast<float>(static_cast<int>(value)));
        // At 42.7 the knob is set to 42 and the listener gets 42.7.
        if (volume->m_onChange) volume->m_onChange(value);
    };
    slider->OnPointerUp() = [self] {
        if (auto* volume = self.Get(); volume && volume->m_onPointerUp) volume->m_onPointerUp();
    };
}

void VolumeSlider::OnDestroy() {
    m_onChange = nullptr;
    m_onPointerUp = nullptr;
}

}  // namespace MyProject
