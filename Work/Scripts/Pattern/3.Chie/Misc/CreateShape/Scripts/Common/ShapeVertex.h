#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"

namespace MyProject::CreateShape {

// One corner handle of the child's shape: dragged by the finger that pressed it, keeping its grip (it
// does not jump under the finger) and held on the screen. Input is ignored while taps are blocked.
class ShapeVertex final : public Sorvel::CacheableBehaviour,
                          public Platform::IPointerDownHandler,
                          public Platform::IDragHandler,
                          public Platform::IPointerUpHandler {
public:
    // The draw order of the handle's group; onDragged after every press and move, onPointerUp at release.
    void Setup(int sortingOrder, std::function<void()> onDragged, std::function<void()> onPointerUp);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

private:
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    glm::vec2 m_offset{};
    DragState m_state;
    std::function<void()> m_onDragged;
    std::function<void()> m_onPointerUp;

public:
    PLATFORM_FIELDS(ShapeVertex, m_sortingGroup)
};

}  // namespace MyProject::CreateShape
