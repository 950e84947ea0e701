/*
 * Keeps no flag of its own: whether drops are taken is read from and written to the collider's
 * enabled state, so the two cannot disagree.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DropComponent, DropComponent);

Platform::Collider2D* DropComponent::Collider() {
    if (!m_collider2D) m_collider2D = Platform::Ref<Platform::Collider2D>(GetNode()->GetComponent<Platform::Collider2D>());
    return m_collider2D.Get();
}

// A node without a collider takes no drops.
bool DropComponent::CanDrop() {
    Platform::Collider2D* collider = Collider();
    return collider && collider->Enabled();
}

void DropComponent::SetCanDrop(bool canDrop) {
    if (Platform::Collider2D* collider = Collider()) collider->SetEnabled(canDrop);
}

}  // namespace MyProject
