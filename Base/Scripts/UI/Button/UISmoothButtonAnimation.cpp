/*
 * Pointer events set a held flag, and the per-frame update moves the front layer one damped step
 * towards the goal that flag selects, carrying the velocity over to the next frame. The front's
 * rest position is captured once, by whichever call needs it first, before this component moves
 * the front. A second component copies the height of the front's top edge to a mask.
 */
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UISmoothButtonAnimation, UISmoothButtonAnimation);
PLATFORM_REGISTER_COMPONENT(UISmoothButtonAnimationLockMask, UISmoothButtonAnimationLockMask);

void UISmoothButtonAnimation::Initialize() {
    if (m_isInitialized) return;
    // Set before the work below, because Target() calls Initialize() again and would otherwise
    // recurse without end.
    m_isInitialized = true;
    if (auto* front = m_front.Get()) {
        m_defaultLocalPosition = front->LocalPosition();
        front->SetLocalPosition(Target());
    }
}

glm::vec3 UISmoothButtonAnimation::Target() {
    Initialize();
    if (m_isDown)
        if (auto* back = m_back.Get()) return back->LocalPosition();
    // Zero stands in when there was no front layer to capture a position from.
    return m_defaultLocalPosition.value_or(glm::vec3(0.0f));
}

void UISmoothButtonAnimation::SetIsDown(bool value) {
    Initialize();
    m_isDown = value;
}

void UISmoothButtonAnimation::SetIsDownAndMove(bool value) {
    SetIsDown(value);
    if (auto* front = m_front.Get()) front->SetLocalPosition(Target());
}

void UISmoothButtonAnimation::OnPointerDown(Platform::PointerEventData&) { SetIsDown(true); }
void UISmoothButtonAnimation::OnPointerUp(Platform::PointerEventData&) { SetIsDown(false); }
void UISmoothButtonAnimation::OnPointerExit(Platform::PointerEventData&) { SetIsDown(false); }

glm::vec3 UISmoothButtonAnimation::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                                              float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 0.05 and a 1/60 s step, omega is 40, x about 0.667 and
    // e about 0.513; starting from rest, that step covers about 15% of the distance.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    glm::vec3 next = target + (change + temp) * e;
    // No overshoot: a step that would cross the target stops on it.
    if (glm::dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = glm::vec3(0.0f);
    }
    return next;
}

void UISmoothButtonAnimation::Update() {
    Initialize();
    auto* front = m_front.Get();
    if (!front) return;
    // Unscaled time keeps the button moving while the game's time scale is zero.
    front->SetLocalPosition(SmoothDamp(front->LocalPosition(), Target(), m_velocity, SMOOTH_TIME, Platform::Time::unscaledDeltaTime()));
}

void UISmoothButtonAnimationLockMask::LateUpdate() {
    auto* rect = m_rectTransform.Get();
    auto* front = m_front.Get();
    if (!rect || !front) return;
    // Only y is taken from the front layer; the mask's own x is written back unchanged.
    rect->SetOffsetMax({rect->offsetMax().x, front->offsetMax().y});
}

}  // namespace MyProject
