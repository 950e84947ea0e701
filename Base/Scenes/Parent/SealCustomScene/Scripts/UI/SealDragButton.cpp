/*
 * Carries a button from press to release. OnPointerDown stores the home position and moves the
 * node under the drag parent, Move places it at the pointer and updates the hover cursor, and
 * OnPointerUp finds the slot, returns the node home and passes the slot to the subclass's OnDrop.
 * m_isDragging ties the three together: a refused press leaves it false, so the drag and release
 * events that follow are ignored.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SealDragButton.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/SelectedSealIconButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(SealIconButtonBackground, SealIconButtonBackground);

void SealDragButton::RememberHome() {
    // The first call wins, so a later call made in mid-drag cannot store a position relative to
    // the drag parent.
    if (!m_defaultLocalPosition) m_defaultLocalPosition = GetNode()->LocalPosition();
}

void SealDragButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (m_isDragging || !CanDrag()) return;
    RememberHome();
    m_isDragging = true;
    if (auto* parent = m_dragParent.Get()) GetNode()->SetParent(parent, true);
    Move(eventData);
}

void SealDragButton::OnDrag(Platform::PointerEventData& eventData) {
    if (m_isDragging) Move(eventData);
}

void SealDragButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!m_isDragging) return;
    m_isDragging = false;
    SelectedSealIconButton* target = GetHoverButton(eventData);
    // Home first: a drop handler redraws the buttons, and a slot must be back in its place by then.
    GoHome();
    if (auto* cursor = m_hoverCursor.Get()) cursor->Hide();
    OnDrop(target, eventData);
}

void SealDragButton::GoHome() {
    if (auto* parent = m_defaultParent.Get()) GetNode()->SetParent(parent, false);
    // The position is local to the default parent, so it is set after the reparenting.
    if (m_defaultLocalPosition) GetNode()->SetLocalPosition(*m_defaultLocalPosition);
}

void SealDragButton::Move(const Platform::PointerEventData& eventData) {
    auto* canvas = m_canvas.Get();
    if (!canvas) return;
    glm::vec3 world{0.0f};
    if (Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas->GetNode()->Rect(), eventData.position, canvas->EventCamera(), world))
        GetNode()->SetPosition(world);
    if (auto* cursor = m_hoverCursor.Get()) cursor->Show(GetHoverButton(eventData));
}

const std::vector<Platform::RaycastResult>& SealDragButton::HitsUnder(const Platform::PointerEventData& eventData) {
    // One buffer serves every lookup: the returned reference shows the new hits after the next
    // call, so it is not to be kept.
    m_raycastResults.clear();
    if (auto* events = Platform::EventSystem::current()) events->RaycastAll(eventData, m_raycastResults);
    return m_raycastResults;
}

SelectedSealIconButton* SealDragButton::GetHoverButton(const Platform::PointerEventData& eventData) {
    for (const Platform::RaycastResult& hit : HitsUnder(eventData)) {
        Platform::Node* node = hit.node.Get();
        if (!node) continue;
        // A hit may be a child graphic of the slot, so the search goes up the parents. The dragged
        // button can lie under the pointer too, and skipping it lets a slot find the one beneath.
        auto* slot = node->GetComponentInParent<SelectedSealIconButton>();
        if (slot && static_cast<const SealDragButton*>(slot) != this) return slot;
    }
    return nullptr;
}

bool SealDragButton::IsBackground(const Platform::PointerEventData& eventData) {
    for (const Platform::RaycastResult& hit : HitsUnder(eventData))
        if (Platform::Node* node = hit.node.Get())
            if (node->GetComponentInParent<SealIconButtonBackground>()) return true;
    return false;
}

}  // namespace MyProject::SealCustom
