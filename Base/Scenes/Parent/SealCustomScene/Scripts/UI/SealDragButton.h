#pragma once
#include <optional>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scenes/Parent/SealCustomScene/Scripts/UI/HoverCursor.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject::SealCustom {

class SelectedSealIconButton;

// Marks the palette area: a slot dropped onto it is emptied.
class SealIconButtonBackground final : public Sorvel::CacheableBehaviour {};

// What a palette seal and a slot share: picked up under the drag parent, it follows the finger over
// the canvas, the hover cursor marks the slot under it, and on release it goes home.
class SealDragButton : public Sorvel::CacheableBehaviour,
                       public Platform::IPointerDownHandler,
                       public Platform::IDragHandler,
                       public Platform::IPointerUpHandler {
public:
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    void Move(const Platform::PointerEventData& eventData);
    // The first slot under the pointer other than this button itself; none when there is none.
    SelectedSealIconButton* GetHoverButton(const Platform::PointerEventData& eventData);
    // A palette area under the pointer.
    bool IsBackground(const Platform::PointerEventData& eventData);
    SealIcon* Icon() const { return m_sealIcon.Get(); }
    bool IsDragging() const { return m_isDragging; }

protected:
    // A press the button does not take (a greyed palette seal) starts no drag.
    virtual bool CanDrag() const { return true; }
    // The release over the target slot (none: over no slot).
    virtual void OnDrop(SelectedSealIconButton* target, const Platform::PointerEventData& eventData) = 0;
    void RememberHome();
    void GoHome();
    const std::vector<Platform::RaycastResult>& HitsUnder(const Platform::PointerEventData& eventData);

    Platform::Ref<Platform::Canvas> m_canvas;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<HoverCursor> m_hoverCursor;
    Platform::Ref<Platform::Node> m_defaultParent;
    Platform::Ref<Platform::Node> m_dragParent;
    std::vector<Platform::RaycastResult> m_raycastResults;
    std::optional<glm::vec3> m_defaultLocalPosition;
    bool m_isDragging = false;

public:
    PLATFORM_FIELDS(SealDragButton, m_canvas, m_sealIcon, m_hoverCursor, m_defaultParent, m_dragParent)
};

}  // namespace MyProject::SealCustom
