/*
 * Forwards a message to the referenced Toast, or does nothing when none is assigned.
 */
#include "Base/Scripts/DebugMenu/Toast/Internal/DebugToastComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DebugToastComponent, DebugToastComponent);

#ifdef ENABLE_SORVEL_DEBUG_MENU
void DebugToastComponent::Open(const std::string& text) {
    Toast* toast = m_toast.Get();
    if (!toast) return;
    // An inactive node would keep the message invisible.
    toast->GetNode()->SetActive(true);
    toast->Open(text);
}
#endif

}  // namespace MyProject
