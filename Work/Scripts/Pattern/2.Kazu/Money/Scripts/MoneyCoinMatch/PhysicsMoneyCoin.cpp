/*
 * Turns a piece's drag and trigger events into callbacks for its owner and holds the piece inside
 * the work area. Setup supplies the callbacks, the money and a copy of the area; until then the
 * trigger handlers and LateUpdate do nothing. Drags go through the widget, tray contact comes
 * straight from the physics triggers, and LateUpdate corrects the position after both have moved
 * the piece.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMatch/PhysicsMoneyCoin.h"
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/CircleCollider2D.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragInsideWorkArea.h"
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"

namespace MyProject::MoneyCoinMatch {

PLATFORM_REGISTER_COMPONENT(PhysicsMoneyCoin, PhysicsMoneyCoin);

namespace {
// Filters out contact with colliders whose node has no Tray, such as neighbouring pieces.
bool IsTray(const Platform::Collider2D* other) { return other && other->GetNode()->GetComponent<Tray>() != nullptr; }
}  // namespace

void PhysicsMoneyCoin::Setup(glm::vec2 localPosition, const MoneyMaster& moneyMaster, std::function<void()> onBeginDrag,
                             std::function<void()> onEndDrag, std::function<void()> onEnterTray, std::function<void()> onExitTray,
                             const WorkArea* workArea) {
    Platform::Node* node = GetNode();
    node->SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    node->SetLocalRotation(glm::angleAxis(glm::radians(Sorvel::RandomUtils::Between0And360()), glm::vec3(0, 0, 1)));
    // Only the address is kept, so the master must outlive the piece.
    m_moneyMaster = &moneyMaster;
    m_onEnterTray = std::move(onEnterTray);
    m_onExitTray = std::move(onExitTray);
    // The widget reports trays only when wholly inside; this piece counts from the first touch of the tray.
    m_moveObject->Setup(std::move(onBeginDrag), std::move(onEndDrag), nullptr, nullptr);
    // Without an area the widget gets no limit and m_workArea stays null, which switches
    // LateUpdate off.
    if (!workArea) return;
    m_moveObject->SetWorkArea(*workArea);
    m_workArea = std::make_unique<WorkArea>(*workArea);
}

// Defined here because the header only declares WorkArea, and the unique_ptr needs the full type
// to delete it.
PhysicsMoneyCoin::~PhysicsMoneyCoin() = default;

void PhysicsMoneyCoin::LateUpdate() {
    if (!m_workArea) return;
    // No area once the host's is gone (the screen is being torn down): nothing to keep the piece in.
    const Platform::Rect area = m_workArea->Rect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    const glm::vec2 at(GetNode()->Position());
    const glm::vec2 inside = DragInsideWorkArea::Clamp(*m_workArea, at, m_circleCollider2D.Get());
    // A piece already inside is left alone, so its body keeps its velocity.
    if (inside == at) return;
    if (auto* body = GetNode()->GetComponent<Platform::Rigidbody2D>()) {
        // Stopped before it is moved back; with its old velocity it would head out again on the
        // next physics step.
        body->SetVelocity({0.0f, 0.0f});
        body->SetPosition(inside);
    } else {
        // The clamp works in x and y only, so the depth is carried over.
        GetNode()->SetPosition({inside.x, inside.y, GetNode()->Position().z});
    }
}

// Uses the x scale alone and so expects a uniform scale: a collider radius of 0.5 at scale 2 gives
// 1.0. The parent's scale is left out, which matches the local positions that Scatter works in.
float PhysicsMoneyCoin::Radius() const { return m_circleCollider2D->radius() * GetNode()->LocalScale().x; }

void PhysicsMoneyCoin::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (IsTray(other) && m_onEnterTray) m_onEnterTray();
}

void PhysicsMoneyCoin::OnTriggerExit2D(Platform::Collider2D* other) {
    if (IsTray(other) && m_onExitTray) m_onExitTray();
}

}  // namespace MyProject::MoneyCoinMatch
