#pragma once
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform {

// A selectable that raises onClick when clicked with the primary button (or submitted) while
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& onClick() { return m_onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    UIEvent<> m_onClick;
};

}  // namespace Platform
