#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LeftHandedComponent, LeftHandedComponent);
PLATFORM_REGISTER_COMPONENT(LeftHandedMarkComponent, LeftHandedMarkComponent);

void LeftHandedComponent::Awake() {
    if (!s_isLeft || m_isApplied) return;
    m_isApplied = true;
    auto* defaults = m_defaultTransform.Get(this).Get();
    // A default transform added just now records the position it finds.
    defaults->Initialize();
    SetLocalPositionX(-defaults->DefaultLocalPosition().x);
}

void LeftHandedMarkComponent::Setup() { GetNode()->AddComponent<LeftHandedComponent>(); }

}  // namespace MyProject
