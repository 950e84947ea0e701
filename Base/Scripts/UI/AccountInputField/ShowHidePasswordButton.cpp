/*
 * Gives the show/hide button its sprite and passes on its clicks. It keeps no shown state itself:
 * the owner passes that to Setup after each change.
 */
#include "Base/Scripts/UI/AccountInputField/ShowHidePasswordButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShowHidePasswordButton, ShowHidePasswordButton);

Platform::UI::Image* ShowHidePasswordButton::Image() {
    if (!m_image) m_image = GetNode()->GetComponent<Platform::UI::Image>();
    return m_image.Get();
}

ButtonEvent* ShowHidePasswordButton::Button() {
    if (!m_button) m_button = GetNode()->GetComponent<ButtonEvent>();
    return m_button.Get();
}

void ShowHidePasswordButton::SetOnClick(std::function<void()> action) {
    // Without a button on the node the action is dropped silently.
    if (auto* button = Button()) button->SetOnClick(std::move(action));
}

void ShowHidePasswordButton::Setup(bool isShow) {
    // The sprite follows the current state: m_showSprite while the password is readable.
    if (auto* image = Image()) image->SetSprite(isShow ? m_showSprite.Shared() : m_hideSprite.Shared());
}

}  // namespace MyProject
