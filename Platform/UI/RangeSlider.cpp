/*
 * Turns presses and drags on a track into a lower and an upper value, and shows both by moving
 * anchors. A press picks one handle and stores it with a grab offset; later drags turn the pointer
 * into a value and move that same handle until another press picks again. Setters and drags go
 * through Set, which clamps, redraws and then notifies, while OnEnable clamps the fields directly
 * and tells no listener. The pointer is measured against the parent of a handle or of the fill, so
 * without such a parent a press moves nothing.
 */
#include "Platform/UI/RangeSlider.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<RangeSlider>("RangeSlider", {"Selectable", "IDragHandler"}); }
} s_registration;

RectTransform* RectOf(const Ref<Node>& node) { return node ? node->Rect() : nullptr; }
}  // namespace

RectTransform* RangeSlider::fillRect() const { return RectOf(m_fillRect); }
RectTransform* RangeSlider::lowerHandleRect() const { return RectOf(m_lowerHandleRect); }
RectTransform* RangeSlider::upperHandleRect() const { return RectOf(m_upperHandleRect); }

void RangeSlider::SetFillRect(RectTransform* rect) {
    m_fillRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

void RangeSlider::SetLowerHandleRect(RectTransform* rect) {
    m_lowerHandleRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

void RangeSlider::SetUpperHandleRect(RectTransform* rect) {
    m_upperHandleRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

// Set pulls the current values inside the new limit but returns early when neither moves. The
// visuals still have to follow, because the same value now sits at another fraction of the track:
// 0.5 is halfway along 0 to 1 but a quarter along 0 to 2.
void RangeSlider::SetLowerLimit(float value) {
    m_lowerLimit = value;
    Set(m_lowerValue, m_upperValue, true);
    UpdateVisuals();
}

void RangeSlider::SetUpperLimit(float value) {
    m_upperLimit = value;
    Set(m_lowerValue, m_upperValue, true);
    UpdateVisuals();
}

// The upper value is clamped first and then caps the lower one, which keeps lower ≤ upper for any
// pair of numbers: with limits 0 and 1, Set(0.8, 0.3) stores 0.3 and 0.3.
void RangeSlider::Set(float lower, float upper, bool sendCallback) {
    const float lo = std::min(m_lowerLimit, m_upperLimit);
    const float hi = std::max(m_lowerLimit, m_upperLimit);
    const float newUpper = std::clamp(upper, lo, hi);
    const float newLower = std::clamp(lower, lo, newUpper);
    // Nothing changed means no redraw and no event, so a listener that writes the same values back
    // ends here instead of looping.
    if (newLower == m_lowerValue && newUpper == m_upperValue) return;
    m_lowerValue = newLower;
    m_upperValue = newUpper;
    UpdateVisuals();
    // Listeners run last and therefore read the new values and anchors.
    if (sendCallback) m_onValueChanged.Invoke(m_lowerValue, m_upperValue);
}

float RangeSlider::Normalized(float value) const {
    // Limits that nearly meet would divide by about zero; the value is then shown at the left end.
    if (std::abs(m_upperLimit - m_lowerLimit) < 1e-6f) return 0;
    return std::clamp((value - m_lowerLimit) / (m_upperLimit - m_lowerLimit), 0.0f, 1.0f);
}

void RangeSlider::UpdateVisuals() {
    const float lower = Normalized(m_lowerValue);
    const float upper = Normalized(m_upperValue);
    // A part is placed by its anchors alone, over the full height of its parent. With limits 0 to
    // 10 and values 2 and 6 the fill spans 0.2 to 0.6, while a handle gets the same fraction twice
    // and so hangs on a vertical line at its value. The setters are called only for anchors that
    // differ.
    const auto place = [](RectTransform* rect, float from, float to) {
        if (!rect) return;
        const glm::vec2 anchorMin(from, 0.0f), anchorMax(to, 1.0f);
        if (rect->anchorMin() != anchorMin) rect->SetAnchorMin(anchorMin);
        if (rect->anchorMax() != anchorMax) rect->SetAnchorMax(anchorMax);
    };
    place(fillRect(), lower, upper);
    place(lowerHandleRect(), lower, lower);
    place(upperHandleRect(), upper, upper);
}

// Anchors are fractions of the parent's rect, so the parent is the track. The lower handle is
// asked first, then the upper one, then the fill, which matters if they have different parents.
RectTransform* RangeSlider::TrackRect() const {
    for (RectTransform* rect : {lowerHandleRect(), upperHandleRect(), fillRect()}) {
        Node* parent = rect && rect->GetNode() ? rect->GetNode()->Parent() : nullptr;
        if (parent && parent->Rect()) return parent->Rect();
    }
    return nullptr;
}

// The result is not clamped and still includes the grab offset, which OnDrag takes off; Set does
// the clamping later. For a track from x = -50 with width 200, a local x of 0 gives t = 0.25, or
// 2.5 between limits 0 and 10. On failure the value is left untouched.
bool RangeSlider::ValueAt(const PointerEventData& eventData, glm::vec2 screen, float& value) const {
    RectTransform* track = TrackRect();
    if (!track) return false;
    const Rect r = track->rect();
    if (r.width <= 0) return false;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screen, eventData.pressEventCamera(), local)) return false;
    const float t = (local.x - r.x) / r.width;
    value = m_lowerLimit + (m_upperLimit - m_lowerLimit) * t;
    return true;
}

void RangeSlider::MoveGrabbed(float value) {
    // A handle stops at the other one rather than pushing it.
    if (m_grab == Grab::Lower) Set(std::min(value, m_upperValue), m_upperValue, true);
    // Set lets the upper value push the lower one down, so this max is what holds the other handle
    // still: with the lower value at 2, dragging the upper to 1 leaves both at 2 rather than 1.
    if (m_grab == Grab::Upper) Set(m_lowerValue, std::max(value, m_lowerValue), true);
}

bool RangeSlider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void RangeSlider::OnPointerDown(PointerEventData& eventData) {
    // Cleared before the checks, so after a refused press or one that cannot be mapped to the
    // track, drags find no handle to move.
    m_grab = Grab::None;
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    const glm::vec2 screen = eventData.pointerPressRaycast.screenPosition;
    float value = 0.0f;
    if (!ValueAt(eventData, screen, value)) return;
    const Camera* camera = eventData.pressEventCamera();
    const auto onHandle = [&](RectTransform* handle) { return handle && RectTransformUtility::RectangleContainsScreenPoint(handle, screen, camera); };
    const bool onLower = onHandle(lowerHandleRect());
    const bool onUpper = onHandle(upperHandleRect());
    // Off the handles (or on both, when they meet) the nearer one goes; where they meet, the side of the press.
    const bool pickUpper = onLower != onUpper                 ? onUpper
                           : m_lowerValue == m_upperValue ? value >= m_upperValue
                                                          : std::abs(value - m_upperValue) <= std::abs(value - m_lowerValue);
    // With values 2 and 6, a press between the handles at 4 is a tie and takes the upper. With
    // both at 5, a press at 4.9 takes the lower and one at 5.2 the upper.
    m_grab = pickUpper ? Grab::Upper : Grab::Lower;
    if (onLower || onUpper) {
        // Grabbing a handle off-centre keeps it under the finger instead of jumping.
        m_offset = value - (pickUpper ? m_upperValue : m_lowerValue);
    } else {
        // An offset left from an earlier press would shift the drags that follow this one.
        m_offset = 0.0f;
        MoveGrabbed(value);
    }
}

void RangeSlider::OnDrag(PointerEventData& eventData) {
    if (m_grab == Grab::None || !MayDrag(eventData)) return;
    float value = 0.0f;
    // A handle at 5 grabbed at 5.3 has an offset of 0.3, so a pointer at 7.3 puts it at 7.
    if (ValueAt(eventData, eventData.position, value)) MoveGrabbed(value - m_offset);
}

void RangeSlider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// A visitor can write the fields without passing through Set, so their order and range are
// restored here, upper value first as in Set.
void RangeSlider::OnEnable() {
    Selectable::OnEnable();
    const float lo = std::min(m_lowerLimit, m_upperLimit);
    const float hi = std::max(m_lowerLimit, m_upperLimit);
    m_upperValue = std::clamp(m_upperValue, lo, hi);
    m_lowerValue = std::clamp(m_lowerValue, lo, m_upperValue);
    UpdateVisuals();
}

void RangeSlider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Visit("m_fillRect", ValueOf(m_fillRect));
    v.Visit("m_lowerHandleRect", ValueOf(m_lowerHandleRect));
    v.Visit("m_upperHandleRect", ValueOf(m_upperHandleRect));
    v.Visit("m_lowerLimit", ValueOf(m_lowerLimit));
    v.Visit("m_upperLimit", ValueOf(m_upperLimit));
    v.Visit("m_lowerValue", ValueOf(m_lowerValue));
    v.Visit("m_upperValue", ValueOf(m_upperValue));
}

}  // namespace Platform
