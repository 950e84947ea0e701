/*
 * Switches a tab between its selected and plain looks, and forwards its click action to the
 * button, if there is one.
 */
#include "Base/Scripts/UI/WorkLevelTabButtons/TabButton.h"
#include <utility>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TabButton, TabButton);

void TabButton::SetOnClick(std::function<void()> action) {
    if (auto* b = m_button.Get()) b->SetOnClick(std::move(action));
}

// The two icons are always opposites: Setup(true) shows the base image and the on icon, hides the
// off icon and stops taps; Setup(false) reverses all four.
void TabButton::Setup(bool isSelected) {
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_selectedBaseImage.Get(), isSelected);
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_onIcon.Get(), isSelected);
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_offIcon.Get(), !isSelected);
    if (auto* b = m_button.Get()) b->SetRaycastTarget(!isSelected);
}

}  // namespace MyProject
