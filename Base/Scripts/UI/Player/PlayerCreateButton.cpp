/*
 * Ties the button's tap and look to the state of the form. Setup judges the name and the avatar
 * only at the moment it is called, so the form has to call it again after a change of either.
 */
#include "Base/Scripts/UI/Player/PlayerCreateButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerCreateButton, PlayerCreateButton);

ButtonEvent* PlayerCreateButton::Button() {
    // Looked up on first use and then kept; while the node has no ButtonEvent, the callers do
    // nothing.
    if (!m_buttonEvent) m_buttonEvent = GetNode()->GetComponent<ButtonEvent>();
    return m_buttonEvent.Get();
}

void PlayerCreateButton::SetOnClick(std::function<void()> action) {
    if (auto* b = Button()) b->SetOnClick(std::move(action));
}

void PlayerCreateButton::Setup(PlayerNameInputField* playerNameInputField, const PlayerIconMaster* playerIconMaster) {
    const bool ready = playerNameInputField && playerNameInputField->IsValid() && playerIconMaster;
    if (auto* b = Button()) {
        b->SetRaycastTarget(ready);
        b->SetGrayOut(!ready);
    }
}

}  // namespace MyProject
