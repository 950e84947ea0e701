/*
 * Supplies the steps a drag is built from: taking hold, moving, finding targets, and gliding to a
 * target or home. SetupBase must run first, as it records the home, the shadow and the collider.
 * One tween member carries both glides, so each new one kills the last.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponentBase.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Collider2DExtensionMethods.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragInsideWorkArea.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject {

// Constructor and destructor are defined here because unique_ptr needs the complete WorkArea,
// which the header only forward-declares.
DragComponentBase::DragComponentBase() = default;
DragComponentBase::~DragComponentBase() = default;

// Keeps a copy, so the caller's object need not outlive the call.
void DragComponentBase::SetWorkArea(const WorkArea& workArea) { m_workArea = std::make_unique<WorkArea>(workArea); }

bool DragComponentBase::IsMoving() const { return m_tween.IsActive(); }

Platform::Collider2D* DragComponentBase::Collider() const { return m_collider2D.Get(); }

void DragComponentBase::SetupBase(Platform::Collider2D* collider2D) {
    // The shadow is optional: ShowShadow and HideShadow do nothing without one.
    m_dragShadow = Platform::Ref<DragShadowBase>(GetNode()->GetComponentInChildren<DragShadowBase>());
    ResetDefaultLocalPosition();
    m_collider2D = Platform::Ref<Platform::Collider2D>(collider2D);
}

bool DragComponentBase::BeginDrag(const Platform::PointerEventData& eventData) {
    // A refused press leaves the shadow and a running glide as they are.
    if (!m_state.Start(eventData.pointerId)) return false;
    ShowShadow();
    // A piece can be caught while it glides; the tween would otherwise keep pulling it away from
    // the finger.
    m_tween.Kill();
    return true;
}

bool DragComponentBase::IsHeldBy(const Platform::PointerEventData& eventData) const {
    return m_state.IsHeldBy(eventData.pointerId);
}

void DragComponentBase::MoveTo(glm::vec2 world) {
    if (m_workArea) world = DragInsideWorkArea::Clamp(*m_workArea, world, m_collider2D.Get());
    SetPosition(world.x, world.y, 0.0f);
}

std::vector<DropComponent*> DragComponentBase::Targets() const {
    std::vector<DropComponent*> targets;
    Platform::Collider2D* collider = m_collider2D.Get();
    // Without a collider the release counts as a drop on nothing.
    if (!collider) return targets;
    for (Platform::Collider2D* other : Sorvel::Collider2DExtensionMethods::OverlapCollider(collider)) {
        // Looks only on the collider's own node, so a DropComponent on a parent is not found.
        if (auto* drop = other->GetNode()->GetComponent<DropComponent>()) targets.push_back(drop);
    }
    return targets;
}

void DragComponentBase::Settle(DropComponent* target) {
    // Read once, so the glide does not follow a target that moves meanwhile.
    const glm::vec2 at = OnGetCorrectPosition ? OnGetCorrectPosition(target) : glm::vec2(target->position());
    m_tween.Kill();
    m_tween = Platform::DOMove(transform(), {at, 0.0f}, MOVE_DURATION).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    // Closed as the glide starts, not when it ends 0.5 seconds later.
    target->SetCanDrop(false);
}

void DragComponentBase::ReturnHome() {
    m_tween.Kill();
    // Home is a local position, so the piece returns to its place under the parent even if the
    // parent has moved; Settle works in world space.
    m_tween = Platform::DOLocalMove(transform(), {m_defaultLocalPosition, 0.0f}, MOVE_DURATION).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
}

void DragComponentBase::ShowShadow() {
    if (DragShadowBase* shadow = m_dragShadow.Get()) shadow->Show();
}

void DragComponentBase::HideShadow() {
    if (DragShadowBase* shadow = m_dragShadow.Get()) shadow->Hide();
}

}  // namespace MyProject
