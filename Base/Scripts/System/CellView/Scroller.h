#pragma once
#include <functional>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

enum class ScrollDirection { Vertical, Horizontal };
PLATFORM_ENUM_NAMES(ScrollDirection, Vertical, Horizontal)

// Moves a virtualised view through its data: the position counts items (or rows) from the start and
// stays in 0..MaxPosition. Drags move it (one cell length of drag is one position), it glides on
// with inertia and then settles on a whole position; ScrollTo animates, JumpTo sets it at once.
class Scroller final : public Platform::Component,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler,
                       public Platform::IEndDragHandler {
public:
    float Position() const { return m_position; }
    float MaxPosition() const { return m_maxPosition; }
    // Set by the view from its data count; the position is clamped into the new range.
    void SetMaxPosition(float max);
    // Screen pixels of drag per position.
    void SetCellLength(float pixels) { m_cellLength = pixels; }
    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    void SetScrollDirection(ScrollDirection d) { m_scrollDirection = d; }

    // At once, ending any motion.
    void JumpTo(float position);
    void ScrollTo(float position, float duration, Platform::Ease ease = Platform::Ease::OutCubic);
    bool IsMoving() const { return m_animating || m_dragging || m_velocity != 0.0f || m_snapping; }
    void OnValueChanged(std::function<void(float)> callback) { m_onValueChanged = std::move(callback); }

    // One step of the motion (animation, inertia, settling), over this frame's delta time.
    void Update() override;

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

private:
    void Set(float position);
    void StartSnap();

    ScrollDirection m_scrollDirection = ScrollDirection::Vertical;
    bool m_inertia = true;
    // Part of the velocity left after one second.
    float m_decelerationRate = 0.03f;
    bool m_snap = true;
    float m_snapVelocityThreshold = 0.5f;
    float m_snapDuration = 0.3f;

    float m_position = 0.0f;
    float m_maxPosition = 0.0f;
    float m_cellLength = 100.0f;
    float m_velocity = 0.0f;
    bool m_dragging = false;
    bool m_animating = false;
    bool m_snapping = false;
    float m_from = 0.0f, m_to = 0.0f, m_elapsed = 0.0f, m_duration = 0.0f;
    Platform::Ease m_ease = Platform::Ease::OutCubic;
    std::function<void(float)> m_onValueChanged;

    PLATFORM_FIELDS(Scroller, m_scrollDirection, m_inertia, m_decelerationRate, m_snap, m_snapVelocityThreshold, m_snapDuration)
};

}  // namespace MyProject
