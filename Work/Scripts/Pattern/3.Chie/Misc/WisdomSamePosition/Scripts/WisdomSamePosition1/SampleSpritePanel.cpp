/*
 * Writes a character and its colour to one cell's text mesh; each call replaces both, so nothing
 * stays from an earlier one.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition1/SampleSpritePanel.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomSamePosition1 {

PLATFORM_REGISTER_COMPONENT(SampleSpritePanel, WisdomSamePosition1SampleSpritePanel);

void SampleSpritePanel::Setup(const std::string& text, const Platform::Color& color) {
    m_characterText->SetText(text);
    m_characterText->SetColor(color);
}

}  // namespace MyProject::WisdomSamePosition1
