/*
 * Sets up the pen and eraser buttons and builds the list of paints. A button, renderer or
 * checkmark that is not assigned is skipped and the rest is still set.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PenButtons.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomPictureColor1 {

PLATFORM_REGISTER_COMPONENT(PenButton, WisdomPictureColor1PenButton);
PLATFORM_REGISTER_COMPONENT(EraseButton, WisdomPictureColor1EraseButton);

void PenButton::Setup(bool isSelected, const Platform::Color& color, std::function<void()> onClick) {
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetColor(color);
    if (auto* check = m_tweenCheckmark.Get()) check->SetActive(isSelected);
}

void EraseButton::Setup(bool isSelected, std::function<void()> onClick) {
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* check = m_tweenCheckmark.Get()) check->SetActive(isSelected);
}

std::vector<Platform::Color> PenColors(const std::vector<Platform::Color>& slots) {
    // The eraser is always index 0, and a skipped slot moves later pens forward: red, white, blue
    // gives transparent, red, blue.
    std::vector<Platform::Color> out{Platform::Color(0.0f, 0.0f, 0.0f, 0.0f)};
    for (const Platform::Color& c : slots) {
        // White within the colour comparison's tolerance: the squared differences of the four channels.
        const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
        // Alpha counts too: fully transparent white differs by 1 and is kept. One channel off by
        // 0.001 gives 0.000001, above the limit, so it is kept as a pen.
        if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace MyProject::WisdomPictureColor1
