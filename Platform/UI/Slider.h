#pragma once
#include <glm/vec2.hpp>
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class RectTransform;

// A value between min and max set by pressing or dragging along its handle's (or fill's) parent
// rect; the fill rect's anchors (or a filled image's amount) and the handle's anchors show it.
// Drags start at once, without the drag threshold.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction);
    float minValue() const { return m_minValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const;
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    virtual void Set(float value, bool sendCallback);

private:
    int axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<Node> m_fillRect;
    Ref<Node> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    UIEvent<float> m_onValueChanged;
    glm::vec2 m_offset{0.0f};
};

}  // namespace Platform
