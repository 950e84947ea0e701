#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

class Scroller;

// Lets the mouse wheel move a scroller while the pointer is over the component: one wheel step,
// whatever its size, moves m_scrollSensitivity positions (up: towards the start).
class ScrollerMouseWheel final : public Platform::Component, public Platform::IPointerEnterHandler, public Platform::IPointerExitHandler {
public:
    bool IsPointerEnter() const { return m_isPointerEnter; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float v) { m_scrollSensitivity = v; }

    void Awake() override;
    void LateUpdate() override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    // Moving onto a child is not leaving.
    void OnPointerExit(Platform::PointerEventData& eventData) override;

private:
    Platform::Ref<Scroller> m_scroller;
    float m_scrollSensitivity = 1.0f;
    bool m_isPointerEnter = false;
    PLATFORM_FIELDS(ScrollerMouseWheel, m_scroller, m_scrollSensitivity)
};

}  // namespace MyProject
