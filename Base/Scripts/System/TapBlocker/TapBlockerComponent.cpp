/*
 * Mirrors the tap gate onto the active flag of its node, from Awake until OnDestroy.
 */
#include "Base/Scripts/System/TapBlocker/TapBlockerComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TapBlockerComponent, TapBlockerComponent);

void TapBlockerComponent::Awake() {
    m_subscription = TapBlocker::OnChange().Subscribe([this] { Refresh(); });
    m_subscribed = true;
    // A block taken before this subscription sends no further notice, so the current state is read
    // once here.
    Refresh();
}

void TapBlockerComponent::OnDestroy() {
    if (!m_subscribed) return;
    TapBlocker::OnChange().Unsubscribe(m_subscription);
    m_subscribed = false;
}

void TapBlockerComponent::Refresh() {
    if (Platform::Node* node = GetNode()) node->SetActive(TapBlocker::IsBlock());
}

}  // namespace MyProject
