#pragma once
#include <glm/vec2.hpp>
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class RectTransform;

// Two values on one track, lower ≤ upper, both between the limits. The fill rect spans the two
// (its anchors), each handle's anchors show its value. A press moves the nearer handle to the
// finger (or grabs a handle it lands on) and the drag keeps moving that one; a handle stops at the
// other. Runs left to right.
class RangeSlider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* lowerHandleRect() const;
    void SetLowerHandleRect(RectTransform* rect);
    RectTransform* upperHandleRect() const;
    void SetUpperHandleRect(RectTransform* rect);

    float lowerLimit() const { return m_lowerLimit; }
    void SetLowerLimit(float value);
    float upperLimit() const { return m_upperLimit; }
    void SetUpperLimit(float value);

    float lowerValue() const { return m_lowerValue; }
    float upperValue() const { return m_upperValue; }
    // Clamped to the limits and to each other; onValueChanged runs once when either changes.
    void SetValues(float lower, float upper) { Set(lower, upper, true); }
    void SetValuesWithoutNotify(float lower, float upper) { Set(lower, upper, false); }
    void SetLowerValue(float value) { Set(value, m_upperValue, true); }
    void SetLowerValueWithoutNotify(float value) { Set(value, m_upperValue, false); }
    void SetUpperValue(float value) { Set(m_lowerValue, value, true); }
    void SetUpperValueWithoutNotify(float value) { Set(m_lowerValue, value, false); }
    // (lower, upper)
    UIEvent<float, float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    enum class Grab { None, Lower, Upper };
    void Set(float lower, float upper, bool sendCallback);
    float Normalized(float value) const;
    void UpdateVisuals();
    RectTransform* TrackRect() const;
    // The value under the pointer, minus the grab offset; false when the pointer is off the track's plane.
    bool ValueAt(const PointerEventData& eventData, glm::vec2 screen, float& value) const;
    void MoveGrabbed(float value);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<Node> m_fillRect;
    Ref<Node> m_lowerHandleRect;
    Ref<Node> m_upperHandleRect;
    float m_lowerLimit = 0;
    float m_upperLimit = 1;
    float m_lowerValue = 0;
    float m_upperValue = 1;
    UIEvent<float, float> m_onValueChanged;
    Grab m_grab = Grab::None;
    float m_offset = 0.0f;
};

}  // namespace Platform
