/*
 * Binds a label and a click action to one panel button; a missing button or label is skipped
 * without affecting the other.
 */
#include "Packages/Sorvel.UIDebugPanel/Runtime/Internal/DebugPanelButton.h"
#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel::Internal {

PLATFORM_REGISTER_COMPONENT(DebugPanelButton, DebugPanelButton);

void DebugPanelButton::Setup(const std::string& text, std::function<void()> onClick) {
    if (Platform::Button* button = m_buttonUI.Get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([onClick = std::move(onClick)] {
            // An entry without an action gives a button that does nothing.
            if (onClick) onClick();
        });
    }
    if (Platform::Text* label = m_textUI.Get()) label->SetText(text);
}

}  // namespace Sorvel::Internal
