/*
 * Switches a slider between being held and settling. Touch and drag events stop the settling and
 * enforce the lower limit, the release starts it, and the update then moves the value a little
 * each frame until it is close enough to snap. One flag carries this state, and a missing slider
 * merely makes the update wait.
 */
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"
#include <cmath>
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Slider.h"

namespace MyProject::NumberLength {

PLATFORM_REGISTER_COMPONENT(SliderHandleSmoothDampComponent, SliderHandleSmoothDampComponent);

void SliderHandleSmoothDampComponent::Setup(std::function<void()> onStarted, std::function<void()> onCompleted) {
    m_onStarted = std::move(onStarted);
    m_onCompleted = std::move(onCompleted);
}

void SliderHandleSmoothDampComponent::OnPointerDown(Platform::PointerEventData&) { Started(); }
void SliderHandleSmoothDampComponent::OnDrag(Platform::PointerEventData&) { Started(); }

void SliderHandleSmoothDampComponent::OnPointerUp(Platform::PointerEventData&) {
    m_isMoving = true;
    Clamp();
}

void SliderHandleSmoothDampComponent::Started() {
    // The callback runs before the flag is cleared, so when a gliding handle is caught again it
    // still sees IsMoving() as true.
    if (m_onStarted) m_onStarted();
    m_isMoving = false;
    Clamp();
}

void SliderHandleSmoothDampComponent::Clamp() {
    Platform::Slider* slider = m_slider.Get();
    if (slider && slider->value() < 1.0f) slider->SetValueWithoutNotify(1.0f);
}

void SliderHandleSmoothDampComponent::Update() {
    Platform::Slider* slider = m_slider.Get();
    if (!m_isMoving || !slider) return;
    const float value = slider->value();
    // Halves go to the even neighbour.
    const float target = std::nearbyint(value);
    // Damping only creeps closer to its target, so a small remainder such as 3.0008 is snapped to
    // 3 to finish.
    if (std::abs(value - target) <= THRESHOLD) {
        m_isMoving = false;
        m_currentVelocity = 0.0f;
        slider->SetValueWithoutNotify(target);
        // Called last, with the value whole and IsMoving() already false, so the callback can read
        // the settled state.
        if (m_onCompleted) m_onCompleted();
        return;
    }
    glm::vec3 velocity{m_currentVelocity, 0.0f, 0.0f};
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({value, 0.0f, 0.0f}, {target, 0.0f, 0.0f}, velocity, SMOOTH_TIME, Platform::Time::deltaTime());
    m_currentVelocity = velocity.x;
    slider->SetValueWithoutNotify(next.x);
}

}  // namespace MyProject::NumberLength
