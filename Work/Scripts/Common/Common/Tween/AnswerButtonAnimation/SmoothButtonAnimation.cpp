/*
 * Moves the front layer one damped step per frame, toward the back layer's height while pressed
 * and toward its own rest height otherwise; the pointer handlers only flip the flag that Update
 * reads.
 */
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/SmoothButtonAnimation.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SmoothButtonAnimation, SmoothButtonAnimation);

void SmoothButtonAnimation::Update() {
    auto* front = m_front.Get();
    if (!front) return;
    glm::vec3 position = front->LocalPosition();
    // Read before the first step moves the front, so a press already under way can't shift the
    // rest height.
    if (!m_defaultLocalPositionY) m_defaultLocalPositionY = position.y;
    auto* back = m_back.Get();
    const float target = m_isDown && back ? back->LocalPosition().y : *m_defaultLocalPositionY;
    // The UI button's damped step, on y alone.
    glm::vec3 velocity(0.0f, m_velocity, 0.0f);
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({0.0f, position.y, 0.0f}, {0.0f, target, 0.0f}, velocity,
                                                               SMOOTH_TIME, Platform::Time::unscaledDeltaTime());
    // Carried into the next frame, so a release in mid-slide turns smoothly instead of restarting
    // from zero speed.
    m_velocity = velocity.y;
    position.y = next.y;
    front->SetLocalPosition(position);
}

}  // namespace MyProject
