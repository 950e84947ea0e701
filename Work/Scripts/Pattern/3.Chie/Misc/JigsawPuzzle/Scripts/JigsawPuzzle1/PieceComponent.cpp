/*
 * Moves one jigsaw piece under the pointer and decides on release whether it snaps into a slot.
 * Touch and drag both go through Move; release takes the nearest overlapped slot, asks the owner's
 * callback whether it is the right one, starts the ease and then reports the hit. Pointer events
 * are ignored until Setup has stored the callbacks.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/PieceComponent.h"

#include <algorithm>
#include <limits>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Collider2DExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject::JigsawPuzzle {

PLATFORM_REGISTER_COMPONENT_SCOPED(PieceComponent, JigsawPuzzlePieceComponent, "JigsawPuzzle::PieceComponent");

void PieceComponent::SetCanDrag(bool canDrag) {
    if (auto* collider = m_polygonCollider2D.Get()) collider->SetEnabled(canDrag);
}

void PieceComponent::Setup(float sortingOrder, std::function<void()> onPointerDown, std::function<bool(DropComponent*)> onIsCorrect,
                           std::function<void(DropComponent*)> onCorrect) {
    SetSortingOrder(sortingOrder);
    m_onPointerDown = std::move(onPointerDown);
    m_onIsCorrect = std::move(onIsCorrect);
    m_onCorrect = std::move(onCorrect);
    m_isSetup = true;
}

// The drawing order is the local z, and a lower value lies further in front.
void PieceComponent::SetSortingOrder(float sortingOrder) { SetLocalPositionZ(sortingOrder); }

void PieceComponent::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!m_isSetup) return;
    if (m_onPointerDown) m_onPointerDown();
    Move(eventData);
}

void PieceComponent::OnDrag(Platform::PointerEventData& eventData) {
    if (!m_isSetup) return;
    Move(eventData);
}

void PieceComponent::Move(const Platform::PointerEventData& eventData) {
    // The piece's centre jumps under the finger, then stays within its range.
    const glm::vec2 world = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    // Set in world space, then read back as local, because m_range limits the local position: with
    // a range of 300, a local x of 350 becomes 300. The range must not be negative, as std::clamp
    // needs its low bound at or below the high one.
    SetPosition(world.x, world.y);
    const glm::vec3 local = localPosition();
    SetLocalPosition(glm::vec3(std::clamp(local.x, -m_range.x, m_range.x), std::clamp(local.y, -m_range.y, m_range.y), local.z));
}

// Looks only at slots whose collider the piece overlaps, and gives null when there is none.
// Distance leaves out z, which is just drawing depth; at equal distance the first slot found is
// kept.
DropComponent* PieceComponent::NearestSlot() const {
    const Platform::PolygonCollider2D* collider = m_polygonCollider2D.Get();
    if (!collider) return nullptr;
    const glm::vec3 here = GetNode()->LocalPosition();
    DropComponent* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Platform::Collider2D* other : Sorvel::Collider2DExtensionMethods::OverlapCollider(collider, Platform::ContactFilter2D::NoFilter())) {
        auto* slot = other->GetNode()->GetComponent<DropComponent>();
        if (!slot) continue;
        const glm::vec3 there = slot->GetNode()->LocalPosition();
        const float d = glm::distance(glm::vec2(here), glm::vec2(there));
        if (d < best) best = d, nearest = slot;
    }
    return nearest;
}

void PieceComponent::OnPointerUp(Platform::PointerEventData&) {
    if (!m_isSetup) return;
    DropComponent* slot = NearestSlot();
    // With no slot or a wrong one, the piece simply stays where it was let go.
    if (!slot || !m_onIsCorrect || !m_onIsCorrect(slot)) return;
    EaseTo(glm::vec2(slot->GetNode()->LocalPosition()));
    slot->SetCanDrop(false);
    if (m_onCorrect) m_onCorrect(slot);
}

// The old ease is ended first, or a snap and a return home could pull the piece two ways. Only x
// and y are eased, so the depth can be changed while the piece moves.
void PieceComponent::EaseTo(glm::vec2 to) {
    m_tween.Kill();
    m_tween = Platform::Sequence::Create()
                  .Join(Platform::DOLocalMoveX(transform(), to.x, kSnapSeconds).SetEase(Platform::Ease::OutCubic))
                  .Join(Platform::DOLocalMoveY(transform(), to.y, kSnapSeconds).SetEase(Platform::Ease::OutCubic))
                  .SetLink(GetNode());
}

void PieceComponent::OnDestroy() { m_tween.Kill(); }

}  // namespace MyProject::JigsawPuzzle
