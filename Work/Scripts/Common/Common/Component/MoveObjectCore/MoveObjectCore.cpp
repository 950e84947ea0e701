/*
 * Lets a pointer carry a physics body and passes on collision events whose collider belongs to a
 * node with a Tray. A press stores the distance between object and pointer; each drag adds it back
 * to the pointer position, clamps the result if a work area was set, and moves the body there. The
 * pointer handlers return at once while TapBlocker is blocking. Setup makes the two collision
 * subscriptions and OnDestroy ends them through the same stored ids.
 */
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/BoundsContainsCollision.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragInsideWorkArea.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"

namespace MyProject::MoveObjectCore {

PLATFORM_REGISTER_COMPONENT(MoveObjectCore, MoveObjectCore);

namespace {
bool IsTray(const Platform::Collider2D* other) { return other && other->GetNode()->GetComponent<Tray>() != nullptr; }
}  // namespace

void MoveObjectCore::Setup(std::function<void()> onBeginDrag, std::function<void()> onEndDrag, TrayDelegate onEnterTray,
                           TrayDelegate onExitTray) {
    m_onBeginDrag = std::move(onBeginDrag);
    m_onEndDrag = std::move(onEndDrag);
    Sorvel::BoundsContainsCollision* collision = m_collision.Get();
    // The drag callbacks are stored before this check, so an object with no collision component
    // still reports drags.
    if (!collision) return;
    // Set up again, the object reports through the new callbacks only.
    collision->OnEnter().Unsubscribe(m_enterId);
    collision->OnExit().Unsubscribe(m_exitId);
    m_enterId = collision->OnEnter().Subscribe([onEnterTray = std::move(onEnterTray)](Platform::Collider2D* other) {
        if (IsTray(other) && onEnterTray) onEnterTray(other);
    });
    m_exitId = collision->OnExit().Subscribe([onExitTray = std::move(onExitTray)](Platform::Collider2D* other) {
        if (IsTray(other) && onExitTray) onExitTray(other);
    });
}

// Defined here because the header only forward-declares WorkArea, and unique_ptr needs the
// complete type to delete it.
MoveObjectCore::~MoveObjectCore() = default;

void MoveObjectCore::SetWorkArea(const WorkArea& workArea) { m_workArea = std::make_unique<WorkArea>(workArea); }

void MoveObjectCore::Halt() {
    if (auto* body = m_rigidbody2D.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void MoveObjectCore::OnPointerDown(Platform::PointerEventData& eventData) {
    if (TapBlocker::IsBlock()) return;
    if (m_onBeginDrag) m_onBeginDrag();
    Halt();
    // With the object at (2, 1) and a press at (1.5, 1) the offset is (0.5, 0), so a drag to (3,
    // 2) aims at (3.5, 2) and the object does not jump to the pointer.
    m_offset = glm::vec2(position()) - PointerEventDataExtensionMethods::GetWorldPosition(eventData);
}

void MoveObjectCore::OnDrag(Platform::PointerEventData& eventData) {
    if (TapBlocker::IsBlock()) return;
    Halt();
    glm::vec2 to = PointerEventDataExtensionMethods::GetWorldPosition(eventData) + m_offset;
    if (m_workArea) to = DragInsideWorkArea::Clamp(*m_workArea, to, GetNode()->GetComponent<Platform::Collider2D>());
    if (auto* body = m_rigidbody2D.Get()) body->MovePosition(to);
}

void MoveObjectCore::OnPointerUp(Platform::PointerEventData&) {
    if (TapBlocker::IsBlock()) return;
    if (m_onEndDrag) m_onEndDrag();
}

void MoveObjectCore::OnDestroy() {
    if (Sorvel::BoundsContainsCollision* collision = m_collision.Get()) {
        collision->OnEnter().Unsubscribe(m_enterId);
        collision->OnExit().Unsubscribe(m_exitId);
    }
}

}  // namespace MyProject::MoveObjectCore
