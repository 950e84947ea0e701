/*
 * Turns presses and drags into a value between 0 and 1 and shows that value by moving the handle's
 * anchors along its parent. UpdateDrag works the value out from the pointer and gives it to Set,
 * which clamps it and redraws and notifies only if the value as read has changed. OnPointerDown
 * has to come before a drag, because it leaves the grab offset that UpdateDrag subtracts.
 */
#include "Platform/UI/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

PLATFORM_ENUM_NAMES(Scrollbar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<Scrollbar>("Scrollbar", {"Selectable", "IDragHandler"}); }
} s_registration;
}  // namespace

RectTransform* Scrollbar::handleRect() const { return m_handleRect ? m_handleRect->Rect() : nullptr; }

void Scrollbar::SetHandleRect(RectTransform* rect) {
    m_handleRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

// Snaps on reading and leaves m_value as it was set: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and
// reads as 0.25. Step counts of 0 and 1 give the raw value, which also keeps the divisor above
// zero.
float Scrollbar::value() const {
    float v = m_value;
    if (m_numberOfSteps > 1) v = std::round(v * (m_numberOfSteps - 1)) / (m_numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float old = value();
    m_value = std::clamp(input, 0.0f, 1.0f);
    // Compares snapped values. With 5 steps a move from 0.26 to 0.30 is stored, but both read as
    // 0.25, so nothing is redrawn or sent.
    if (old == value()) return;
    UpdateVisuals();
    if (sendCallback) m_onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == m_size) return;
    m_size = s;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    m_numberOfSteps = std::clamp(steps, 0, 11);
    Set(m_value, true);
    // Set returns before redrawing when the value reads the same, yet a new step count can still
    // move the handle.
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect();
    if (!handle) return;
    const int a = axis();
    glm::vec2 anchorMin(0.0f), anchorMax(1.0f);
    // The handle fills m_size of the track, so it can travel only the rest. Value 0.5 with size
    // 0.2 gives 0.4, so the anchors run from 0.4 to 0.6; on the other axis they stay at 0 and 1.
    const float movement = std::clamp(value(), 0.0f, 1.0f) * (1.0f - m_size);
    if (reverseValue()) {
        anchorMin[a] = 1.0f - movement - m_size;
        anchorMax[a] = 1.0f - movement;
    } else {
        anchorMin[a] = movement;
        anchorMax[a] = movement + m_size;
    }
    if (handle->anchorMin() != anchorMin) handle->SetAnchorMin(anchorMin);
    if (handle->anchorMax() != anchorMax) handle->SetAnchorMax(anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect();
    Node* parent = handle ? handle->GetNode()->Parent() : nullptr;
    RectTransform* container = parent ? parent->Rect() : nullptr;
    if (!container) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position, eventData.pressEventCamera(), local)) return;
    const Rect r = container->rect();
    const int a = axis();
    // The handle's lower edge, measured from the container's lower corner: the pointer less the
    // grab offset is the handle's centre, and half the span between the anchors is taken off. On a
    // track 100 long with size 0.2, a pointer at 50 gives 50 - 10 = 40, and 40 / 80 is value 0.5.
    const glm::vec2 handleCorner = local - m_offset - glm::vec2(r.x, r.y) - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float length = r.size()[a] * (1.0f - m_size);
    // A handle as long as its track has no room to move, and the division below would be by zero.
    if (length <= 0) {
        Set(0, true);
        return;
    }
    const float v = handleCorner[a] / length;
    Set(reverseValue() ? 1.0f - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so that a press on the track centres the handle under the pointer
    // instead of using the last grab point.
    m_offset = glm::vec2(0.0f);
    RectTransform* handle = handleRect();
    if (!handle || eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.pressEventCamera())) {
        glm::vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, eventData.pressEventCamera(), local))
            m_offset = local - handle->rect().center();
    } else {
        // A press on the track jumps the handle there.
        UpdateDrag(eventData);
    }
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    // Checked on every drag event, so a bar disabled in the middle of a drag stops following the
    // pointer.
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Places the handle from the current fields, including those no setter has touched, such as
    // the default size.
    UpdateVisuals();
}

void Scrollbar::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Visit("m_handleRect", ValueOf(m_handleRect));
    v.Visit("m_direction", ValueOf(m_direction));
    v.Visit("m_value", ValueOf(m_value));
    v.Visit("m_size", ValueOf(m_size));
    v.Visit("m_numberOfSteps", ValueOf(m_numberOfSteps));
}

}  // namespace Platform
