/*
 * Ties the backdrop and the close button to one completion source, and lets code press the button.
 */
#include "Base/Scripts/UI/ScreenHelpers/CloseDialogComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CloseDialogComponent, CloseDialogComponent);

void CloseDialogComponent::Setup(Platform::TaskCompletionSource<void> tcs) {
    auto complete = [tcs]() mutable { tcs.TrySetResult(); };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(complete);
    if (auto* close = m_closeButton.Get()) close->SetOnClick(complete);
}

bool CloseDialogComponent::Click() {
    auto* close = m_closeButton.Get();
    // Returns false when no button is assigned.
    return close && close->Click();
}

}  // namespace MyProject
