/*
 * Reports a slider's movement and, once the pointer is released, eases its value to a whole number
 * over the following frames. The pointer handlers only switch flags and report; Update does the
 * easing and announces the end. A second component eases the handle's size in the same way, and
 * both keep their velocity between frames for the shared SmoothDamp helper.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/SliderHandleSmoothDampComponent.h"
#include <cmath>
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CreateChart {

PLATFORM_REGISTER_COMPONENT_SCOPED(SliderHandleSmoothDampComponent, CreateChartSliderHandleSmoothDampComponent,
                                   "CreateChart::SliderHandleSmoothDampComponent");
PLATFORM_REGISTER_COMPONENT(SliderHandleScaleComponent, SliderHandleScaleComponent);

namespace {
// Carries a single number through the vector version in x; velocity is read and written back, so
// each caller must keep its own from frame to frame.
float SmoothDamp(float from, float to, float& velocity, float smoothTime) {
    glm::vec3 v{velocity, 0.0f, 0.0f};
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({from, 0.0f, 0.0f}, {to, 0.0f, 0.0f}, v, smoothTime, Platform::Time::deltaTime());
    velocity = v.x;
    return next.x;
}
}  // namespace

void SliderHandleSmoothDampComponent::Setup(std::function<void()> onChanged, std::function<void()> onCompleted) {
    m_onChanged = std::move(onChanged);
    m_onCompleted = std::move(onCompleted);
}

void SliderHandleSmoothDampComponent::Changed() const {
    if (m_onChanged) m_onChanged();
}

void SliderHandleSmoothDampComponent::OnPointerDown(Platform::PointerEventData&) {
    // Ends a glide still under way, so that Update does not pull the value while the pointer holds
    // the handle.
    m_isMoving = false;
    m_isPointerDown = true;
    Changed();
}

void SliderHandleSmoothDampComponent::OnDrag(Platform::PointerEventData&) {
    m_isMoving = false;
    Changed();
}

void SliderHandleSmoothDampComponent::OnPointerUp(Platform::PointerEventData&) {
    // Both flags change before the report, so a listener never sees the slider as neither held nor
    // gliding between release and settling.
    m_isMoving = true;
    m_isPointerDown = false;
    Changed();
}

void SliderHandleSmoothDampComponent::Update() {
    Platform::Slider* slider = m_slider.Get();
    if (!m_isMoving || !slider) return;
    const float value = slider->value();
    // In the default rounding mode 2.5 goes to 2 and 3.5 to 4.
    const float target = std::nearbyint(value);
    slider->SetValueWithoutNotify(SmoothDamp(value, target, m_currentVelocity, SMOOTH_TIME));
    Changed();
    // Compares the value from before this frame's step. At 2.9995 the distance to 3 is 0.0005, so
    // the glide ends here; a value already whole at the release ends it on the first Update.
    if (std::abs(value - target) >= THRESHOLD) return;
    m_isMoving = false;
    m_currentVelocity = 0.0f;
    // The exact whole number matters to readers that drop the fraction, which would take 2.9995 as
    // 2. The moving flag is already cleared, so both callbacks find the slider settled.
    slider->SetValueWithoutNotify(target);
    Changed();
    if (m_onCompleted) m_onCompleted();
}

void SliderHandleScaleComponent::OnPointerDown(Platform::PointerEventData&) { m_isDown = true; }
void SliderHandleScaleComponent::OnPointerUp(Platform::PointerEventData&) { m_isDown = false; }

void SliderHandleScaleComponent::Update() {
    Platform::Node* handle = m_handle.Get();
    if (!handle) return;
    const glm::vec3 scale = handle->LocalScale();
    // The x scale drives both x and y, so the handle stays evenly scaled; z is kept.
    const float s = SmoothDamp(scale.x, m_isDown ? LARGE_SCALE : DEFAULT_SCALE, m_currentVelocity, SMOOTH_TIME);
    handle->SetLocalScale({s, s, scale.z});
}

}  // namespace MyProject::CreateChart
