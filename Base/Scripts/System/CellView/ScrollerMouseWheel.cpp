/*
 * Remembers whether the pointer is over this node and, in LateUpdate, turns a nonzero vertical
 * wheel delta into a fixed jump of the linked Scroller.
 */
#include "Base/Scripts/System/CellView/ScrollerMouseWheel.h"

#include "Base/Scripts/System/CellView/Scroller.h"
#include "Platform/App/Input.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ScrollerMouseWheel, ScrollerMouseWheel);

void ScrollerMouseWheel::Awake() {
    // A scroller assigned through the serialized field wins; the one on the same node is only the
    // fallback.
    if (!m_scroller) m_scroller.Reset(GetNode()->GetComponent<Scroller>());
    if (!m_scroller) throw Platform::NullReferenceException("ScrollerMouseWheel needs a Scroller on " + GetNode()->Name());
}

void ScrollerMouseWheel::OnPointerEnter(Platform::PointerEventData&) { m_isPointerEnter = true; }

void ScrollerMouseWheel::OnPointerExit(Platform::PointerEventData& eventData) {
    Platform::Node* now = eventData.pointerEnter.Get();
    if (now && now->IsChildOf(GetNode())) return;
    m_isPointerEnter = false;
}

void ScrollerMouseWheel::LateUpdate() {
    if (!m_isPointerEnter) return;
    const float delta = Platform::Input::mouseScrollDelta().y;
    if (delta == 0.0f) return;
    Scroller* scroller = m_scroller.Get();
    if (!scroller) return;
    // Only the sign of the delta counts: from position 4 with sensitivity 1, deltas of 1 and 3
    // both lead to 3. JumpTo also ends a running glide and clamps at the ends.
    scroller->JumpTo(scroller->Position() + (delta > 0.0f ? -m_scrollSensitivity : m_scrollSensitivity));
}

}  // namespace MyProject
