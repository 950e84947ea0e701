/*
 * Fills one palette entry with its click handler, icon and checkmark, skipping whichever part is
 * not set.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomDrawSquare2 {

PLATFORM_REGISTER_COMPONENT(ColorPalette, ColorPalette);

void ColorPalette::Setup(bool isSelected, CommonSpriteColorType colorType, std::function<void()> onClick) {
    m_isSelected = isSelected;
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* icon = m_iconSpriteRenderer.Get()) {
        const auto index = static_cast<size_t>(colorType);
        // The enum's numeric value is the index, so m_iconSprites must follow the enum's order; a
        // value past its end clears the icon.
        icon->SetSprite(index < m_iconSprites.size() ? m_iconSprites[index].Shared() : nullptr);
    }
    if (auto* check = m_tweenCheckmark.Get()) check->SetActive(isSelected);
}

}  // namespace MyProject::WisdomDrawSquare2
