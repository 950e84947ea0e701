/*
 * Forwards the click action, presses and the raycast setting to the ButtonEvent on its node, and
 * the tap sound to the ButtonSe there. When the needed component is missing, the setters do
 * nothing and Click gives false.
 */
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Button/ButtonSe.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(BackButton, BackButton);

ButtonEvent* BackButton::Button() {
    // A failed lookup leaves the Ref empty, so the next call searches again.
    if (!m_buttonEvent) m_buttonEvent = GetNode()->GetComponent<ButtonEvent>();
    return m_buttonEvent.Get();
}

void BackButton::SetOnClick(std::function<void()> action) {
    if (auto* b = Button()) b->SetOnClick(std::move(action));
}

void BackButton::SetSeType(ButtonSeType type) {
    if (!m_buttonSe) m_buttonSe = GetNode()->GetComponent<ButtonSe>();
    if (auto* se = m_buttonSe.Get()) se->SetSeType(type);
}

ButtonSeType BackButton::SeType() const {
    // This method is const and cannot fill the cache, so it searches each time until SetSeType has
    // done so.
    auto* se = m_buttonSe.Get() ? m_buttonSe.Get() : GetNode()->GetComponent<ButtonSe>();
    return se ? se->GetSeType() : ButtonSeType::NONE;
}

bool BackButton::Click() {
    auto* b = Button();
    return b && b->Click();
}

void BackButton::SetRaycastTarget(bool raycastTarget) {
    if (auto* b = Button()) b->SetRaycastTarget(raycastTarget);
}

}  // namespace MyProject
