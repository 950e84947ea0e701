/*
 * Lowers a button by m_offset on pointer down and puts it back on pointer up or exit, whichever
 * comes first.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/PlayerButtonAnimation.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerButtonAnimation, PlayerButtonAnimation);

void PlayerButtonAnimation::OnPointerDown(Platform::PointerEventData&) {
    auto* rect = m_buttonRectTransform.Get();
    // A second press while down must not save the lowered position as the default, or the button
    // would sink further and stay there.
    if (m_isDown || !rect) return;
    m_isDown = true;
    m_defaultAnchoredPosition = rect->anchoredPosition();
    rect->SetAnchoredPosition({m_defaultAnchoredPosition.x, m_defaultAnchoredPosition.y - m_offset});
}

void PlayerButtonAnimation::OnPointerUp(Platform::PointerEventData&) { Release(); }

void PlayerButtonAnimation::OnPointerExit(Platform::PointerEventData&) { Release(); }

void PlayerButtonAnimation::Release() {
    // An exit usually follows or replaces the up event, and can come without any press; those
    // calls end here.
    if (!m_isDown) return;
    m_isDown = false;
    if (auto* rect = m_buttonRectTransform.Get()) rect->SetAnchoredPosition(m_defaultAnchoredPosition);
}

}  // namespace MyProject
