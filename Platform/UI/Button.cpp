#include "Platform/UI/Button.h"

#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<Button>("Button", {"Selectable", "IPointerClickHandler"}); }
} s_registration;
}  // namespace

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    if (IsActive() && IsInteractable()) DoStateTransition(SelectionState::Pressed, false);
}

}  // namespace Platform
