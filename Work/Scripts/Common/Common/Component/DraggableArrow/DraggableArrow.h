#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"

namespace MyProject {

// A pointer that slides along a centred row of slots under the finger (x only), tells the slot it is
// near while it moves, and let go glides to the nearest slot. Its parent has no x offset or scale:
// the finger sets the world x and the slots are local x values.
class DraggableArrow final : public Sorvel::CacheableBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IDragHandler,
                             public Platform::IPointerUpHandler {
public:
    // Both callbacks are required; onDrag may hear the same slot many times.
    void Setup(float defaultLocalPositionX, std::function<void(int)> onDrag, std::function<void(int)> onPointerUp);

    float GetLayoutPositionX();
    // The first slot within 0.001 of the value; -1 for none.
    int GetSelectedIndex(float layoutPositionX) const;
    // The first value whose distance to target is within 0.001 of the smallest, so a tie goes to
    // the earlier value.
    static float Nearest(const std::vector<float>& values, float target);

    const std::vector<float>& LayoutPositionXs() const { return m_layoutPositionXs; }
    bool IsMoving() const { return m_tween.IsActive(); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override { m_tween.Kill(); }

private:
    Platform::Ref<DragShadow> m_dragShadow;
    int m_layoutPositionCount = 9;
    float m_layoutSpacing = 1.0f;
    float m_distance = 0.3f;
    float m_moveDuration = 0.5f;
    PLATFORM_FIELDS(DraggableArrow, m_dragShadow, m_layoutPositionCount, m_layoutSpacing, m_distance, m_moveDuration)

    DragState m_state;
    std::function<void(int)> m_onDrag;
    std::function<void(int)> m_onPointerUp;
    Platform::Tween m_tween;
    std::vector<float> m_layoutPositionXs;
};

}  // namespace MyProject
