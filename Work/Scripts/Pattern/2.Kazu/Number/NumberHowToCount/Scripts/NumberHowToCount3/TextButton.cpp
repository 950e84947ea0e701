/*
 * Fills a numbered reading button with its number, base colour, reading and click handler.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/TextButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberHowToCount::NumberHowToCount3 {

PLATFORM_REGISTER_COMPONENT(TextButton, NumberHowToCount3TextButton);

void TextButton::Setup(int number, const std::string& text, const Platform::Color& color, std::function<void()> onClick) {
    Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), number);
    // The base is optional; without it the number and the reading are still set.
    if (m_numberBase) m_numberBase->SetColor(color);
    Sorvel::TextExtensionMethods::SetText(m_nameText.Get(), text);
    // Without a button component the texts show but the handler is dropped, so a tap here starts
    // no answer.
    if (m_button) m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount3
