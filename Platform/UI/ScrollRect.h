#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Bounds.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

class RectTransform;
class Scrollbar;

// Moves its content rect inside the viewport by drags and the mouse wheel. Past the edges the
// content is held back (Clamped), springs back (Elastic) or goes anywhere (Unrestricted); after a
// drag it glides on with inertia. Its step runs in LateUpdate.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ~ScrollRect() override;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // nullptr: the scroll rect's own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* viewRect() const;
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    // Seconds of the spring back of Elastic.
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float value) { m_elasticity = value; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    // The part of the velocity left after one second.
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float value) { m_decelerationRate = value; }
    // Canvas units moved per wheel step.
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) { m_scrollSensitivity = value; }
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    // A drag or a wheel turn that goes more along the axis this view does not scroll is handed to the
    // nearest enclosing scroll rect (a sideways list in a vertical page). Off unless set.
    bool forwardCrossDragToParent() const { return m_forwardCrossDrag; }
    void SetForwardCrossDragToParent(bool value) { m_forwardCrossDrag = value; }

    // Units per second.
    glm::vec2 velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 v) { m_velocity = v; }
    // 0 at the left/bottom edge, 1 at the right/top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    UIEvent<glm::vec2>& onValueChanged() { return m_onValueChanged; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool dragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void EnsureLayoutHasRebuilt() const;
    // The scroll rect above this one, or nullptr.
    ScrollRect* ParentScrollRect() const;

private:
    Bounds ContentBoundsInView() const;
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(glm::vec2 offset);
    void UpdatePrevData();

    Ref<Node> m_content;
    Ref<Node> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;
    bool m_forwardCrossDrag = false;
    UIEvent<glm::vec2> m_onValueChanged;

    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    bool m_scrolling = false;
    bool m_sendToParent = false;
    glm::vec2 m_pointerStartLocalCursor{0.0f};
    glm::vec2 m_contentStartPosition{0.0f};
    glm::vec2 m_prevPosition{0.0f};
    Bounds m_prevContentBounds;
    Bounds m_prevViewBounds;
    mutable Bounds m_contentBounds;
    mutable Bounds m_viewBounds;
    uint64_t m_hScrollbarListener = 0;
    uint64_t m_vScrollbarListener = 0;
};

}  // namespace Platform
