/*
 * Turns presses and drags into a value and shows that value through anchors or a fill amount.
 * Pointer input becomes a 0..1 position along the parent rect, SetNormalizedValue maps it into the
 * range, and Set clamps, stores, redraws and notifies in that order. The range, rounding and
 * direction setters end in UpdateVisuals, because the picture can change while the value does not.
 * m_offset carries the grab point from a press to the drags that follow it.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

PLATFORM_ENUM_NAMES(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<Slider>("Slider", {"Selectable", "IDragHandler"}); }
} s_registration;

RectTransform* ParentRect(RectTransform* rect) {
    Node* parent = rect && rect->GetNode() ? rect->GetNode()->Parent() : nullptr;
    return parent ? parent->Rect() : nullptr;
}
}  // namespace

RectTransform* Slider::fillRect() const { return m_fillRect ? m_fillRect->Rect() : nullptr; }
RectTransform* Slider::handleRect() const { return m_handleRect ? m_handleRect->Rect() : nullptr; }

void Slider::SetFillRect(RectTransform* rect) {
    // The node is stored, and fillRect() asks it for its rect on each call; a null rect clears the
    // link.
    m_fillRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect.Reset(rect ? rect->GetNode() : nullptr);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    m_minValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    Set(m_value, true);
    // Set returns early when the value still fits, yet its share of the range has moved: value 5
    // in 0..10 sits at 0.5, but at 0.25 once the maximum is 20. So the visuals are updated here as
    // well.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // std::clamp needs the lower bound first, so the limits are ordered here and a minimum above
    // the maximum still works.
    float v = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const { return m_wholeNumbers ? std::round(m_value) : m_value; }

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. An inverted one is fine: from 10 to 0, the value
    // 2.5 gives 0.75.
    if (std::abs(m_maxValue - m_minValue) < 1e-6f) return 0;
    return std::clamp((value() - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    // An unchanged result raises no event. Otherwise the graphics move before the listeners run,
    // so a listener finds them up to date.
    if (m_value == v) return;
    m_value = v;
    UpdateVisuals();
    if (sendCallback) m_onValueChanged.Invoke(v);
}

// At n = 0.3 the fill spans anchors 0 to 0.3, or 0.7 to 1 when reversed, and the handle sits at
// 0.3 or 0.7. Across the axis both stay stretched over 0..1.
void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect()) {
        glm::vec2 anchorMin(0.0f), anchorMax(1.0f);
        auto* fillImage = fill->GetNode()->GetComponent<UI::Image>();
        if (fillImage && fillImage->type() == UI::Image::Type::Filled) {
            // The image shows the amount itself, so its anchors keep the full 0..1 span.
            fillImage->SetFillAmount(n);
        } else if (reverseValue()) {
            anchorMin[a] = 1.0f - n;
        } else {
            anchorMax[a] = n;
        }
        if (fill->anchorMin() != anchorMin) fill->SetAnchorMin(anchorMin);
        if (fill->anchorMax() != anchorMax) fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect()) {
        glm::vec2 anchorMin(0.0f), anchorMax(1.0f);
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - n : n;
        if (handle->anchorMin() != anchorMin) handle->SetAnchorMin(anchorMin);
        if (handle->anchorMax() != anchorMax) handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* clickRect = handleRect() ? ParentRect(handleRect()) : ParentRect(fillRect());
    if (!clickRect) return;
    const Rect r = clickRect->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, camera, local)) return;
    // Measure from the rect's minimum corner. With r.x = -100, a width of 200, a pointer at local
    // x 20 and a grab offset of 10, v is (120 - 10) / 200 = 0.55.
    local -= glm::vec2(r.x, r.y);
    const float v = std::clamp((local - m_offset)[a] / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // The offset outlives a press, so without this reset an old grab would shift the new one.
    m_offset = glm::vec2(0.0f);
    const Camera* camera = eventData.pressEventCamera();
    RectTransform* handle = handleRect();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pointerPressRaycast.screenPosition, camera)) {
        // Grabbing the handle off-centre keeps it under the finger instead of jumping.
        glm::vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pointerPressRaycast.screenPosition, camera, local))
            m_offset = local;
    } else {
        UpdateDrag(eventData, camera);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, not through Set, so bringing a value into range on enabling raises no
    // event.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Visit("m_fillRect", ValueOf(m_fillRect));
    v.Visit("m_handleRect", ValueOf(m_handleRect));
    v.Visit("m_direction", ValueOf(m_direction));
    v.Visit("m_minValue", ValueOf(m_minValue));
    v.Visit("m_maxValue", ValueOf(m_maxValue));
    v.Visit("m_wholeNumbers", ValueOf(m_wholeNumbers));
    v.Visit("m_value", ValueOf(m_value));
}

}  // namespace Platform
