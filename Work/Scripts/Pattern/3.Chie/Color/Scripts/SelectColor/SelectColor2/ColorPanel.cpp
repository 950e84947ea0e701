/*
 * Fills a panel with its picture and registers the panel type.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/ColorPanel.h"

#include <string>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectColor2 {

// The prefixed name keeps it apart from the ColorPanel of SelectColor4.
PLATFORM_REGISTER_COMPONENT(ColorPanel, SelectColor2ColorPanel);

void ColorPanel::Setup(const std::shared_ptr<Platform::Sprite>& colorSprite) { m_spriteButton->Setup(std::string(), colorSprite, {}); }

}  // namespace MyProject::SelectColor2
