/*
 * Hands the picture to the place's button in either case, then switches the place's whole node on
 * or off, so a hidden place still holds the picture.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight1/SpritePanel.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomLeftRight1 {

// Other families have a SpritePanel too.
PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomLeftRight1SpritePanel);

void SpritePanel::Setup(bool isShow, const std::shared_ptr<Platform::Sprite>& sprite) {
    m_spriteButton->Setup(std::string(), sprite, {});
    GetNode()->SetActive(isShow);
}

}  // namespace MyProject::WisdomLeftRight1
