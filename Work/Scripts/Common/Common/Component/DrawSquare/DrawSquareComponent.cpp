#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareComponent, DrawSquareComponent);

namespace {
bool IsMouse(const Platform::PointerEventData& e) { return e.pointerId < 0; }
}  // namespace

void DrawSquareComponent::OnPointerEnter(Platform::PointerEventData& eventData) {
    // A touch enters at its press and at every square it moves onto; a mouse hovers, so only a
    // held button counts (its press on this square comes through OnPointerDown).
    if (IsMouse(eventData) && !eventData.rawPointerPress.Get()) return;
    Enter();
}

void DrawSquareComponent::OnPointerDown(Platform::PointerEventData& eventData) {
    if (IsMouse(eventData)) Enter();
}

}  // namespace MyProject
