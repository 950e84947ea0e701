/*
 * Fills a card's id label and makes its button copy the id, provided the switch is on when Setup
 * runs. No listener is registered here, so a later change of the switch shows after another Setup.
 */
#include "Base/Scripts/UI/DevelopmentDisplay/WorkIdText.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleWorkIdText.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkIdText, WorkIdText);

ButtonEvent* WorkIdText::ButtonEventCache() {
    if (!m_buttonEventCache) m_buttonEventCache = GetNode()->GetComponent<ButtonEvent>();
    return m_buttonEventCache.Get();
}

void WorkIdText::Setup(const std::string& workId) {
    if (!VisibleWorkIdText::Value()) {
        GetNode()->SetActive(false);
        return;
    }
    // A null, empty or blank id hides the label even while the switch is on.
    GetNode()->SetActive(!Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(workId));
    if (auto* text = m_textCache.Get(GetNode(), true)) text->SetText(workId);
    // The lambda holds its own copy of the id, since the referenced string may be gone when the
    // tap comes.
    if (auto* button = ButtonEventCache()) button->SetOnClick([workId] { Platform::Clipboard::SetText(workId); });
}

}  // namespace MyProject
