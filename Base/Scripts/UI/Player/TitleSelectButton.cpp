/*
 * Shows the chosen title's display name and passes the tap to the ButtonEvent on the same node.
 * SetOnClick and Setup do not depend on each other, so they can come in either order.
 */
#include "Base/Scripts/UI/Player/TitleSelectButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TitleSelectButton, TitleSelectButton);

void TitleSelectButton::SetOnClick(std::function<void()> action) {
    if (!m_buttonEvent) m_buttonEvent = GetNode()->GetComponent<ButtonEvent>();
    if (auto* b = m_buttonEvent.Get()) b->SetOnClick(std::move(action));
}

void TitleSelectButton::Setup(const PlayerTitleMaster& title) {
    if (auto* t = m_textCache.Get(GetNode(), true)) t->SetText(title.DisplayName());
}

}  // namespace MyProject
