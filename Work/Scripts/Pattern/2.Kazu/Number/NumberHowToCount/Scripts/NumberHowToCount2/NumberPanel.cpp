/*
 * Fills one row of the number column: its number, base colour, click handler and either the
 * reading or a question mark.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount2/NumberPanel.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberHowToCount::NumberHowToCount2 {

PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberHowToCount2NumberPanel);

namespace {
constexpr const char* kHidden = "?";
}

void NumberPanel::Setup(int number, const std::string& text, const Platform::Color& color, bool isHide, std::function<void()> onClick) {
    // Button and base are optional, so a panel without them still gets its texts.
    if (m_button) m_button->SetOnClick(std::move(onClick));
    Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), number);
    if (m_numberBase) m_numberBase->SetColor(color);
    // With isHide set the reading is dropped, not stored, so whoever reveals it later has to
    // supply the text again and replace the colour as well.
    Sorvel::TextExtensionMethods::SetText(m_howToCountText.Get(), isHide ? std::string(kHidden) : text);
    if (m_howToCountText)
        m_howToCountText->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(isHide ? CommonSpriteColorType::AQUA : CommonSpriteColorType::BLACK));
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount2
