/*
 * Passes on the clicks of the ButtonEvent on the same node. Without a button, setting an action
 * does nothing, while waiting for a click throws, as no click could end that wait.
 */
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DialogFade, DialogFade);

ButtonEvent* DialogFade::Button() {
    // A failed lookup is not remembered, so a button added later is still found.
    if (!m_buttonEvent) m_buttonEvent = GetNode()->GetComponent<ButtonEvent>();
    return m_buttonEvent.Get();
}

void DialogFade::SetOnClick(std::function<void()> action) {
    if (auto* button = Button()) button->SetOnClick(std::move(action));
}

Platform::Task<void> DialogFade::OnClickAsync() {
    auto* button = Button();
    if (!button) throw Platform::NullReferenceException();
    co_await button->OnClickAsync();
}

}  // namespace MyProject
