/*
 * Switches its own node off in Awake unless the listed flag is already set.
 */
#include "Base/Scripts/UI/Layout/AutoInactiveComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AutoInactiveComponent, AutoInactiveComponent);

void AutoInactiveComponent::Awake() {
    if (m_isExecuted) return;
    // Set first, so whatever SetActive triggers already sees the flag.
    m_isExecuted = true;
    GetNode()->SetActive(false);
}

}  // namespace MyProject
