/*
 * Switches the referenced component on in the first Awake; the flag is a listed field, so an
 * instance that already carries it does nothing.
 */
#include "Base/Scripts/UI/Layout/AutoEnableComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AutoEnableComponent, AutoEnableComponent);

void AutoEnableComponent::Awake() {
    if (m_isExecuted) return;
    if (auto* c = m_component.Get()) c->SetEnabled(true);
    m_isExecuted = true;
}

}  // namespace MyProject
