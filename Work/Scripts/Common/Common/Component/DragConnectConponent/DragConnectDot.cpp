/*
 * Switches a dot's touch through the colliders at and below its node, and finds a dot by asking
 * physics what overlaps a world point on any layer.
 */
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Physics2D.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragConnectDotBegin, DragConnectDotBegin);
PLATFORM_REGISTER_COMPONENT(DragConnectDotEnd, DragConnectDotEnd);
PLATFORM_REGISTER_COMPONENT(DragConnectDot, DragConnectDot);

void DragConnectDot::SetCanTouch(bool canTouch) {
    for (Platform::Collider2D* collider : GetNode()->GetComponentsInChildren<Platform::Collider2D>(true)) collider->SetEnabled(canTouch);
}

DragConnectDot* DragConnectDot::FindAt(glm::vec2 worldPoint, Kind kind) {
    for (Platform::Collider2D* collider : Platform::Physics2D::OverlapPointAll(worldPoint, Platform::Physics2D::AllLayers)) {
        Platform::Node* node = collider->GetNode();
        // The marker has to sit on the collider's own node, while the dot itself may be on that
        // node or above it.
        const bool marked = kind == Kind::Begin ? node->GetComponent<DragConnectDotBegin>() != nullptr
                                                : node->GetComponent<DragConnectDotEnd>() != nullptr;
        if (!marked) continue;
        // A marked collider without a dot is passed over, and the next overlap is tried.
        if (auto* dot = node->GetComponentInParent<DragConnectDot>()) return dot;
    }
    return nullptr;
}

}  // namespace MyProject
