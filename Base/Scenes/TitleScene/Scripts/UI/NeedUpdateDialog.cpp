/*
 * Shows one platform's texts and hides the other's, opens the dialog and ties its store button to
 * the page handed in.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/NeedUpdateDialog.h"
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NeedUpdateDialog, NeedUpdateDialog);

void NeedUpdateDialog::Open(OpenStorePage openStorePage, bool isAndroid) {
    for (const auto& text : m_iosTexts)
        if (auto* t = text.Get()) t->GetNode()->SetActive(!isAndroid);
    for (const auto& text : m_androidTexts)
        if (auto* t = text.Get()) t->GetNode()->SetActive(isAndroid);
    // Kept in the dialog, not in the click handler: the handler reads it at each click, so opening
    // again with another page changes where the button leads.
    m_openStorePage = std::move(openStorePage);
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    if (auto* button = m_storeButton.Get()) {
        // The handler holds a reference instead of a bare pointer, so a click after the dialog has
        // gone does nothing.
        Platform::Ref<NeedUpdateDialog> self(this);
        button->SetOnClick([self] {
            if (auto* dialog = self.Get(); dialog && dialog->m_openStorePage) dialog->m_openStorePage->OpenURL();
        });
    }
}

}  // namespace MyProject
