/*
 * Flips a node's x for a left-handed child: Setup on a mark adds the mirroring component, whose
 * Awake reads one flag held by the engine. SetIsLeft has to come before Setup, since Awake looks
 * at the flag only once.
 */
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LeftHandedComponent, LeftHandedComponent);
PLATFORM_REGISTER_COMPONENT(LeftHandedMarkComponent, LeftHandedMarkComponent);

namespace {
struct Handedness final : Platform::EngineSystem {
    bool isLeft = false;
};
Handedness& Current() { return Platform::Engine::Current().GetSystem<Handedness>(); }
}  // namespace

bool LeftHandedComponent::IsLeft() { return Current().isLeft; }
void LeftHandedComponent::SetIsLeft(bool value) { Current().isLeft = value; }

void LeftHandedComponent::Awake() {
    if (!IsLeft() || m_isApplied) return;
    m_isApplied = true;
    auto* defaults = m_defaultTransform.Get(this).Get();
    // A default transform added just now records the position it finds.
    defaults->Initialize();
    // Negates the recorded x, not the current one: a recorded 120 gives -120 however often this
    // runs.
    SetLocalPositionX(-defaults->DefaultLocalPosition().x);
}

void LeftHandedMarkComponent::Setup() { GetNode()->AddComponent<LeftHandedComponent>(); }

}  // namespace MyProject
