/*
 * Maps one number to a handle's place on its track and back. The public value setters and the
 * pointer handlers meet in the private Set, and the handle is placed only by UpdateVisuals.
 * Direction is split into an axis index and a reverse flag, so layout and dragging need one set of
 * formulas for all four directions.
 */
#pragma once
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class RectTransform;

// A handle that slides along its parent rect: value 0..1 is where it sits, size 0..1 how much of the
// track it covers; dragging the handle or pressing the track moves it. numberOfSteps > 1 snaps it.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Each name runs from the end where the value is 0 to the end where it is 1.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Leaves onValueChanged silent, so code that copies its own state into the bar is not called
    // back.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_size; }
    void SetSize(float s);
    int numberOfSteps() const { return m_numberOfSteps; }
    void SetNumberOfSteps(int steps);
    UIEvent<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    // Indexes the glm vectors: 0 is x, 1 is y.
    int axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<Node> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    // Clamped by Set but not snapped; value() applies the steps.
    float m_value = 0;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    UIEvent<float> m_onValueChanged;
    // From the handle's centre to the point where it was grabbed; keeps the handle from jumping
    // when a drag starts.
    glm::vec2 m_offset{0.0f};
};

}  // namespace Platform
