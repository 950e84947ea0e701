/*
 * Decides at the start of a drag whether this view or the enclosing one scrolls, and holds to that
 * until the drag ends. OnBeginDrag stores the verdict in m_sendToParent, and OnDrag and OnEndDrag
 * read it to forward the event or handle it here.
 */
#include "Base/Scripts/UI/ScrollRect/NestedScrollRect.h"
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NestedScrollRect, NestedScrollRect);

Platform::ScrollRect* NestedScrollRect::ParentScrollRect() {
    if (!m_isParentCached) {
        // Set before the search, so finding no parent is remembered too; moving the node later
        // does not start a new search.
        m_isParentCached = true;
        for (Platform::Node* n = GetNode(); n && !m_parentScrollRect; n = n->Parent())
            for (auto* s : n->GetComponents<Platform::ScrollRect>())
                if (s != this) {
                    m_parentScrollRect = s;
                    break;
                }
    }
    return m_parentScrollRect.Get();
}

void NestedScrollRect::OnBeginDrag(Platform::PointerEventData& eventData) {
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // The comparison is strict: in a sideways list a delta of (2, 5) goes to the parent, while (4,
    // 4) stays here.
    const bool across = (horizontal() && dx < dy) || (vertical() && dy < dx);
    auto* parent = ParentScrollRect();
    if (across && parent) {
        m_sendToParent = true;
        parent->OnBeginDrag(eventData);
        return;
    }
    m_sendToParent = false;
    // Halts a parent that is still gliding, so the two views do not move together.
    if (parent) parent->StopMovement();
    Platform::ScrollRect::OnBeginDrag(eventData);
}

void NestedScrollRect::OnDrag(Platform::PointerEventData& eventData) {
    if (m_sendToParent) {
        if (auto* parent = ParentScrollRect()) parent->OnDrag(eventData);
        return;
    }
    Platform::ScrollRect::OnDrag(eventData);
}

void NestedScrollRect::OnEndDrag(Platform::PointerEventData& eventData) {
    if (m_sendToParent) {
        if (auto* parent = ParentScrollRect()) parent->OnEndDrag(eventData);
    } else {
        Platform::ScrollRect::OnEndDrag(eventData);
    }
    // Cleared only after the branch above has read it.
    m_sendToParent = false;
}

}  // namespace MyProject
