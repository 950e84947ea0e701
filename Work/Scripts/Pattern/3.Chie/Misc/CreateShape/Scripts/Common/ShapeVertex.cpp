/*
 * Moves one handle with the pointer that took it and tells its owner through two callbacks. A
 * press takes hold in m_state and stores the grip, moves by that same pointer place the node, and
 * its release ends the hold before the owner is called.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/ShapeVertex.h"

#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/EnclosingShape.h"

namespace MyProject::CreateShape {

PLATFORM_REGISTER_COMPONENT(ShapeVertex, CreateShapeShapeVertex);

void ShapeVertex::Setup(int sortingOrder, std::function<void()> onDragged, std::function<void()> onPointerUp) {
    if (m_sortingGroup) m_sortingGroup->SetSortingOrder(sortingOrder);
    m_onDragged = std::move(onDragged);
    m_onPointerUp = std::move(onPointerUp);
}

void ShapeVertex::OnPointerDown(Platform::PointerEventData& eventData) {
    // Start comes last because it takes the handle, which a component no longer alive must not do.
    if (!IsAlive() || !m_state.Start(eventData.pointerId)) return;
    const glm::vec3 at = GetNode()->Position();
    // A handle at (2, 1) pressed at (2.25, 1) stores (-0.25, 0), so a pointer at (3, 1) later puts
    // it at (2.75, 1).
    m_offset = glm::vec2(at.x, at.y) - PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    if (m_onDragged) m_onDragged();
}

void ShapeVertex::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsAlive() || TapBlocker::IsBlock() || !m_state.IsHeldBy(eventData.pointerId)) return;
    const glm::vec2 at = ShapeVertexBounds::DragTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData), m_offset);
    GetNode()->SetPosition({at.x, at.y, 0.0f});
    if (m_onDragged) m_onDragged();
}

void ShapeVertex::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !m_state.IsHeldBy(eventData.pointerId)) return;
    // The drag ends even when the release comes while taps are blocked, or the handle would stay
    // taken and refuse every later press.
    m_state.End();
    // A release during a block frees the handle but asks for no check.
    if (TapBlocker::IsBlock()) return;
    if (m_onPointerUp) m_onPointerUp();
}

}  // namespace MyProject::CreateShape
