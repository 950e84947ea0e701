/*
 * Turns the hands of a clock by writing the angle for a time to a node, through Turn, which the UI
 * clock's hands share.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockLongHand, ClockLongHand);
PLATFORM_REGISTER_COMPONENT(ClockShortHand, ClockShortHand);

namespace ClockHand {
void Turn(Platform::Node* node, float eulerAngleZ) {
    glm::vec3 euler = node->LocalEulerAngles();
    // The angle replaces the old one, so repeated setups do not add up: minute 15 gives -90 each
    // time.
    euler.z = eulerAngleZ;
    node->SetLocalEulerAngles(euler);
}
}  // namespace ClockHand

void ClockLongHand::Setup(float minute) { ClockHand::Turn(m_spriteRenderer->GetNode(), GetEulerAngleZ(minute)); }

// The minutes carry the hand on between two numbers: 3:30 gives -90 - 15 = -105 degrees.
void ClockShortHand::Setup(int hour, int minute) { ClockHand::Turn(m_spriteRenderer->GetNode(), GetEulerAngleZ(hour, minute)); }
void ClockShortHand::Setup(float totalMinutes) { ClockHand::Turn(m_spriteRenderer->GetNode(), GetEulerAngleZ(totalMinutes)); }

}  // namespace MyProject
