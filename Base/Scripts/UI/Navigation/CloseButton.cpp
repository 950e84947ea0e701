/*
 * Passes the close action and presses on to the ButtonEvent of its node, which is looked up on
 * first use and then cached.
 */
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CloseButton, CloseButton);

ButtonEvent* CloseButton::Button() {
    if (!m_buttonEvent) m_buttonEvent = GetNode()->GetComponent<ButtonEvent>();
    return m_buttonEvent.Get();
}

void CloseButton::SetOnClick(std::function<void()> action) {
    if (auto* b = Button()) b->SetOnClick(std::move(action));
}

bool CloseButton::Click() {
    auto* b = Button();
    // False without a ButtonEvent; otherwise the button's own answer.
    return b && b->Click();
}

}  // namespace MyProject
